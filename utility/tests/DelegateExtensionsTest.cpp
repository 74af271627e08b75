#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "utility/Delegate.h"
#include "utility/DelegateExtensions.h"
#include "utility/Exceptions.h"

namespace delegatetest {

inline std::vector<std::string> calls;

class Baz {
public:
    virtual ~Baz() = default;
    virtual void Bar() { calls.push_back("Bar"); }
    static void Foo() { calls.push_back("Foo"); }
    // Bound from inside, where the protected and private methods can be named.
    static utility::Delegate<void()> Guarded(Baz& baz) {
        return utility::Delegate<void()>::Bind<&Baz::Shield>(baz);
    }
    static utility::Delegate<void()> Hidden(Baz& baz) {
        return utility::Delegate<void()>::Bind<&Baz::Secret>(baz);
    }

protected:
    void Shield() {}

private:
    void Secret() {}
    BOOST_DESCRIBE_CLASS(Baz, (), (Bar, Foo), (Shield), (Secret))
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
    BOOST_DESCRIBE_CLASS(Shape, (), (Sides), (), ())
};

class Square : public Shape {
public:
    int Sides() const override { return 4; }
};

class Undescribed {
public:
    void Run() {}
};
struct Partly {
    void Listed() {}
    void Unlisted() {}
};
BOOST_DESCRIBE_STRUCT(Partly, (), (Listed))

}  // namespace delegatetest

namespace utility {
namespace {

using delegatetest::Baz;
using Action = Delegate<void()>;

TEST(DelegateExtensions, SignaturesNameAccessStaticVirtualTargetAndMethod) {
    Baz baz;
    const Action bar = Action::Bind<&Baz::Bar>(baz, MethodKind::Virtual);
    const Action foo = Action::BindStatic<Baz, &Baz::Foo>();
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(bar), "public virtual Baz.Bar");
    EXPECT_EQ(DelegateExtensions::GetTargetMethodSignature(bar), "public virtual Bar");
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(foo), "public static Foo");
    EXPECT_EQ(DelegateExtensions::GetTargetMethodSignature(foo), "public static Foo");
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(Baz::Guarded(baz)), "protected Baz.Shield");
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(Baz::Hidden(baz)), "private Baz.Secret");
}

TEST(DelegateExtensions, APureVirtualMethodReadsVirtualOnTheTargetsOwnType) {
    delegatetest::Square square;
    delegatetest::Shape& shape = square;
    const auto sides = Delegate<int()>::Bind<&delegatetest::Shape::Sides>(shape, MethodKind::Abstract);
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(sides), "public virtual Square.Sides");
    EXPECT_EQ(sides(), 4);
}

TEST(DelegateExtensions, HandWrittenMethodsFollowTheSameWords) {
    const auto words = [](MethodInfo method) { return DelegateExtensions::MethodWords(method); };
    EXPECT_EQ(words({"M", MemberAccess::None, false, false, false}), "");
    EXPECT_EQ(words({"M", MemberAccess::Private, true, false, false}), "private static");
    EXPECT_EQ(words({"M", MemberAccess::Protected, false, false, true}), "protected abstract");
    EXPECT_EQ(words({"M", MemberAccess::Public, false, true, true}), "public virtual");
    const Action lambda = Action::FromCallable([] {}, {"<Run>b__0", MemberAccess::Private}, "Runner");
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(lambda), "private Runner.<Run>b__0");
}

TEST(DelegateExtensions, TheInvocationListRunsAndPrintsInCallOrder) {
    delegatetest::calls.clear();
    Baz baz;
    Action both = Action::Bind<&Baz::Bar>(baz, MethodKind::Virtual);
    both += Action::BindStatic<Baz, &Baz::Foo>();
    both();
    EXPECT_EQ(delegatetest::calls, (std::vector<std::string>{"Bar", "Foo"}));
    EXPECT_EQ(DelegateExtensions::GetInvocationListToString(both, " | "),
              "public virtual Baz.Bar | public static Foo");
    EXPECT_EQ(DelegateExtensions::GetTargetSignature(both), "public static Foo");  // the last target
}

TEST(DelegateExtensions, ANullDelegateHasNoSignature) {
    const Action none;
    EXPECT_THROW(DelegateExtensions::GetTargetMethodSignature(none), NullReferenceException);
    EXPECT_THROW(DelegateExtensions::GetTargetSignature(none), NullReferenceException);
    EXPECT_THROW(DelegateExtensions::GetInvocationListToString(none, ","), NullReferenceException);
    EXPECT_THROW(none(), NullReferenceException);
}

TEST(DelegateExtensions, AMethodOutsideItsClassesDescriptionIsRefused) {
    delegatetest::Partly partly;
    EXPECT_NO_THROW(Action::Bind<&delegatetest::Partly::Listed>(partly));
    EXPECT_THROW(Action::Bind<&delegatetest::Partly::Unlisted>(partly), ArgumentException);
}

}  // namespace
}  // namespace utility
