#pragma once

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/TypeName.h"

namespace utility {

enum class MemberAccess { None = 0, Public = 1, Protected = 2, Private = 3 };

// What a delegate's target method is, as its signature texts show it.
struct MethodInfo {
    std::string name;
    MemberAccess access = MemberAccess::None;
    bool isStatic = false;
    bool isVirtual = false;
    bool isAbstract = false;
};

// What a method's description cannot tell: whether it is virtual (or pure virtual).
enum class MethodKind { NonVirtual, Virtual, Abstract };

template <class Signature>
class Delegate;

// A list of callables with the description of the method each one calls, invoked in order. An
// empty delegate is the null delegate: calling it, or asking for its method, throws
// NullReferenceException. Bind takes the method's name and access from its class's Boost.Describe
// description (BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT listing the member function); C++
// cannot tell whether a member function is virtual, so the binder says so.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    struct Target {
        std::function<R(Args...)> call;
        MethodInfo method;
        std::optional<std::string> targetTypeName;  // none for a static method
    };

    Delegate() = default;

    // A member function of the target object, which must outlive the delegate. The target's type
    // name is that of its dynamic type. A method its class does not describe throws
    // ArgumentException.
    template <auto Method, class Class>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static Delegate Bind(Class& target, MethodKind kind = MethodKind::NonVirtual) {
        using Owner = MemberClass<decltype(Method)>;
        MethodInfo method = Describe<Owner, Method>(boost::describe::mod_function);
        method.isVirtual = kind != MethodKind::NonVirtual;
        method.isAbstract = kind == MethodKind::Abstract;
        Owner& owner = target;
        return Single(
            {[&owner](Args... args) -> R { return std::invoke(Method, owner, std::forward<Args>(args)...); },
             std::move(method), ShortTypeName(typeid(target))});
    }
    // A static member function of Class.
    template <class Class, auto Function>
    requires std::is_function_v<std::remove_pointer_t<decltype(Function)>>
    static Delegate BindStatic() {
        MethodInfo method =
            Describe<Class, Function>(boost::describe::mod_function | boost::describe::mod_static);
        method.isStatic = true;
        return Single({Function, std::move(method), std::nullopt});
    }
    // Any callable, with a hand-written description of the method it stands for.
    static Delegate FromCallable(std::function<R(Args...)> call, MethodInfo method,
                                 std::optional<std::string> targetTypeName = std::nullopt) {
        if (!call) throw ArgumentNullException("call");
        return Single({std::move(call), std::move(method), std::move(targetTypeName)});
    }

    bool IsNull() const { return invocationList.empty(); }
    explicit operator bool() const { return !IsNull(); }

    // The other's targets run after these.
    Delegate& operator+=(const Delegate& other) {
        invocationList.insert(invocationList.end(), other.invocationList.begin(), other.invocationList.end());
        return *this;
    }
    friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }

    // Calls every target in order; the result is the last one's.
    R operator()(Args... args) const {
        if (IsNull()) throw NullReferenceException();
        for (std::size_t i = 0; i + 1 < invocationList.size(); ++i) invocationList[i].call(args...);
        return invocationList.back().call(args...);
    }

    // One single-target delegate per target, in call order.
    std::vector<Delegate> GetInvocationList() const {
        if (IsNull()) throw NullReferenceException();
        std::vector<Delegate> list;
        for (const Target& target : invocationList) list.push_back(Single(target));
        return list;
    }
    // The last target's method and target type, as for a single delegate.
    const MethodInfo& Method() const { return Last().method; }
    const std::optional<std::string>& TargetTypeName() const { return Last().targetTypeName; }

private:
    template <class Pointer>
    struct MemberClassOf;
    template <class M, class C>
    struct MemberClassOf<M C::*> {
        using type = C;
    };
    template <class Pointer>
    using MemberClass = typename MemberClassOf<Pointer>::type;

    template <class Class, auto Pointer>
    static MethodInfo Describe(unsigned kinds) {
        namespace describe = boost::describe;
        static_assert(describe::has_describe_members<Class>::value, "the method's class needs a description");
        std::optional<MethodInfo> found;
        const auto look = [&](auto member) {
            using Member = decltype(member);
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(Member::pointer)>, decltype(Pointer)>) {
                if (!found && Member::pointer == Pointer) {
                    MethodInfo method;
                    method.name = Member::name;
                    method.access = (Member::modifiers & describe::mod_public)      ? MemberAccess::Public
                                    : (Member::modifiers & describe::mod_protected) ? MemberAccess::Protected
                                                                                    : MemberAccess::Private;
                    found = std::move(method);
                }
            }
        };
        if (kinds & describe::mod_static)
            boost::mp11::mp_for_each<describe::describe_members<
                Class, describe::mod_any_access | describe::mod_function | describe::mod_static>>(look);
        else
            boost::mp11::mp_for_each<describe::describe_members<
                Class, describe::mod_any_access | describe::mod_function | describe::mod_inherited>>(look);
        if (!found) throw ArgumentException("The method is not in the description of its class.", "method");
        return *found;
    }

    static Delegate Single(Target target) {
        Delegate delegate;
        delegate.invocationList.push_back(std::move(target));
        return delegate;
    }
    const Target& Last() const {
        if (IsNull()) throw NullReferenceException();
        return invocationList.back();
    }

    std::vector<Target> invocationList;
};

}  // namespace utility
