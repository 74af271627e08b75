#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "grids/GridExceptions.h"
#include "utility/CollectionErrors.h"
#include "utility/Exceptions.h"

namespace grids::detail {

// How an iterator reaches a container's elements: its private Version() and ElementAt(index).
// A container befriends this to be walked.
struct ElementAccess {
    template <class Owner>
    static std::uint64_t Version(const Owner& owner) {
        return owner.Version();
    }
    template <class Owner>
    static decltype(auto) Get(Owner& owner, std::size_t index) {
        return owner.ElementAt(index);
    }
};

// A forward iterator over the live elements of a container, by position. It notes the
// container's version when it is made; once the container has changed in a way that moves its
// elements (a node added or removed, the whole grid assigned), the next read or step is an
// InvalidOperationException instead of a read of memory that has gone.
template <class Owner, class Reference, class Access = ElementAccess>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cvref_t<Reference>;
    using difference_type = std::ptrdiff_t;
    using reference = Reference;

    IndexIterator() = default;
    IndexIterator(Owner* container, std::size_t position)
        : owner(container), index(position), version(Access::Version(*container)) {}

    reference operator*() const {
        CheckVersion();
        return Access::Get(*owner, index);
    }
    IndexIterator& operator++() {
        CheckVersion();
        ++index;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const IndexIterator& other) const { return index == other.index; }

private:
    void CheckVersion() const {
        if (Access::Version(*owner) != version) utility::ThrowCollectionModified();
    }

    Owner* owner = nullptr;
    std::size_t index = 0;
    std::uint64_t version = 0;
};

// A pass over a container in the form the game's scripts walk one: MoveNext, then Current.
// Each pass is a new enumerator; there is no way back to the start.
template <class Iterator>
class Enumerator {
public:
    Enumerator(Iterator first, Iterator last) : current(first), end(last) {}

    // Steps to the next element; false once past the last.
    bool MoveNext() {
        if (!started) {
            started = true;
        } else if (current != end) {
            ++current;
        }
        return current != end;
    }
    decltype(auto) Current() const {
        if (!started || current == end)
            throw utility::InvalidOperationException(
                "Enumeration has either not started or has already finished.");
        return *current;
    }
    [[noreturn]] void Reset() { throw NotSupportedException(); }

private:
    Iterator current;
    Iterator end;
    bool started = false;
};

}  // namespace grids::detail
