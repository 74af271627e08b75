#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "utility/TypeName.h"

namespace VorquelEntity {
class StandaloneEncryptedStorageAdapter {};
}  // namespace VorquelEntity

namespace outer::inner {
struct Screen {};
template <class T>
struct Holder {};
}  // namespace outer::inner

struct Global {};

namespace utility {
namespace {

struct NameCase {
    const char* name;
    const std::type_info* type;
    std::string dotted;
    std::string bare;
};

class TypeNames : public testing::TestWithParam<NameCase> {};

TEST_P(TypeNames, PrintDottedAndBare) {
    EXPECT_EQ(DottedTypeName(*GetParam().type), GetParam().dotted);
    EXPECT_EQ(ShortTypeName(*GetParam().type), GetParam().bare);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TypeNames,
    testing::Values(
        NameCase{"FrameworkAdapter", &typeid(VorquelEntity::StandaloneEncryptedStorageAdapter),
                 "VorquelEntity.StandaloneEncryptedStorageAdapter", "StandaloneEncryptedStorageAdapter"},
        NameCase{"NestedNamespaces", &typeid(outer::inner::Screen), "outer.inner.Screen", "Screen"},
        NameCase{"NoNamespace", &typeid(Global), "Global", "Global"},
        NameCase{"TemplateArgumentKeepsItsNamespaces", &typeid(outer::inner::Holder<outer::inner::Screen>),
                 "outer.inner.Holder<outer.inner.Screen>", "Holder<outer::inner::Screen>"}),
    [](const testing::TestParamInfo<NameCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TypeName, TheTemplateFormNamesTheStaticType) {
    EXPECT_EQ(DottedTypeName<outer::inner::Screen>(), "outer.inner.Screen");
}

}  // namespace
}  // namespace utility
