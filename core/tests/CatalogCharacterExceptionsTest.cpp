/*
 * Runs one set of checks on both catalogue exceptions through a typed suite, so that they keep the
 * same constructors, default message pattern and base class.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/catalog/MissingCharacterException.h"
#include "core/catalog/NonExistingCharacterException.h"

namespace {

template <class T>
class CatalogCharacterExceptions : public ::testing::Test {};

using HeroErrors = ::testing::Types<core::MissingCharacterException, core::NonExistingCharacterException>;

// googletest calls GetName for each type, so a failure shows the exception's own name and not a
// type index.
struct HeroErrorNames {
    template <class T>
    static std::string GetName(int) {
        return T::Name;
    }
};

TYPED_TEST_SUITE(CatalogCharacterExceptions, HeroErrors, HeroErrorNames);

// Without a hero the identifier is 0, and giving only a hero leaves the default message unchanged.
// A wrapped error adds its text as the inner message and does not alter what().
TYPED_TEST(CatalogCharacterExceptions, CarryTheirHeroTheWrappedErrorAndTheirOwnDefaultMessage) {
    const std::string name = TypeParam::Name;
    const TypeParam plain;
    EXPECT_EQ(std::string(plain.what()), "Exception of type '" + name + "' was thrown.");
    EXPECT_EQ(plain.TypeName(), name);
    EXPECT_EQ(plain.CharacterId(), 0);
    EXPECT_TRUE(plain.InnerMessage().empty());

    const TypeParam aboutHero(17);
    EXPECT_STREQ(aboutHero.what(), plain.what());
    EXPECT_EQ(aboutHero.CharacterId(), 17);

    const TypeParam worded("Hero 3 is gone.", 3);
    EXPECT_STREQ(worded.what(), "Hero 3 is gone.");
    EXPECT_EQ(worded.CharacterId(), 3);

    const std::runtime_error inner("the bundle is missing");
    const TypeParam wrapping("No hero.", inner, 4);
    EXPECT_STREQ(wrapping.what(), "No hero.");
    EXPECT_EQ(wrapping.InnerMessage(), "the bundle is missing");
    EXPECT_EQ(wrapping.CharacterId(), 4);
    EXPECT_EQ(TypeParam("No hero.", inner).CharacterId(), 0);
}

// Handlers that catch the base class must get these too.
TYPED_TEST(CatalogCharacterExceptions, AreCaughtAsTheGamesExceptions) {
    EXPECT_THROW(throw TypeParam(5), utility::Exception);
}

}  // namespace
