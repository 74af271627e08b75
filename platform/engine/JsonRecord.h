#pragma once

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/engine/Json.h"

namespace engine {

// A record whose stored form is its public fields as its description lists them
// (BOOST_DESCRIBE_STRUCT beside the class): each field is stored under its own name, in the
// order of the description, so that list is the one place the stored layout is written down.
template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <class T>
Json FieldToJson(const T& value);
template <class T>
void DecodeField(const Json& value, const FieldPath& path, T& out);
template <DescribedRecord T>
void ReadFields(const Json& object, const FieldPath* parent, T& record);

template <class T>
Json FieldToJson(const T& value) {
    if constexpr (DescribedRecord<T>) {
        Json json = Json::object();
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { json[member.name] = FieldToJson(value.*member.pointer); });
        return json;
    } else if constexpr (IsOptional<T>::value) {
        return value ? FieldToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        static_assert(!std::is_same_v<typename T::value_type, bool>, "a list of flags is not stored");
        Json list = Json::array();
        for (const auto& element : value) list.push_back(FieldToJson(element));
        return list;
    } else if constexpr (std::is_same_v<T, float>) {
        return StoredFloatToJson(value);
    } else {
        static_assert(IsField<T>::value, "a stored field is bool, int32, int64, float, double or string");
        return Json(value);
    }
}

template <class T>
void DecodeField(const Json& value, const FieldPath& path, T& out) {
    if constexpr (DescribedRecord<T>) {
        if (!value.is_object()) ThrowWrongType(path, "object", value);
        ReadFields(value, &path, out);
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type inner{};
        DecodeField(value, path, inner);
        out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) ThrowWrongType(path, "array", value);
        out.clear();
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type element{};
            DecodeField(value[i], FieldPath{path.key, &path, i}, element);
            out.push_back(std::move(element));
        }
    } else {
        Decode(value, path, out);
    }
}

template <DescribedRecord T>
void ReadFields(const Json& object, const FieldPath* parent, T& record) {
    boost::mp11::mp_for_each<
        boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
        if (const Json* value = FindField(object, member.name))
            DecodeField(*value, FieldPath{member.name, parent, 0, parent != nullptr}, record.*member.pointer);
    });
}

}  // namespace detail

// The record's stored form: one key per described field, in the order of the description. Floats
// are written by StoredFloatToJson, so every record written reads back.
template <DescribedRecord T>
Json RecordToJson(const T& record) {
    return detail::FieldToJson(record);
}

// Reads the fields a stored record holds into `record`: a missing or null field keeps the value
// `record` had, a nested record or a list of them is read the same way (its elements start from
// their default), unknown keys are ignored. A field of the wrong type, or a JSON value that is not
// an object, throws JsonDecodeError naming the field ("unlockedCharacters[2].level").
template <DescribedRecord T>
void ReadRecordFields(const Json& json, T& record) {
    if (!json.is_object() && !json.is_null())
        throw JsonDecodeError(std::string("A stored record should be an object, not ") + json.type_name());
    detail::ReadFields(json, nullptr, record);
}

}  // namespace engine
