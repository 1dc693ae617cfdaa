#pragma once

// The common ground of every data object that travels to and from the order server:
// a polymorphic base, the description of each class's fields (name, kind, access) that the
// wire form walks, and the error type that reading raises.

#include "server/data/wiretext.h"

#include <QString>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class WireObject;
struct WireClass;

// The platform's date-time number: days since 30 December 1899, time of day as the fraction.
using TDate = double;

// Elements of a dynamic array of objects. Shared, because one JSON value may name the same
// object twice (a "ref"), and reading it must give one instance in both places.
template<class T>
using WireArray = std::vector<std::shared_ptr<T>>;

// Text is a string field held as WireText: same wire form as String.
enum class WireKind : unsigned char { String, Text, Integer, Double, Date, Boolean, ObjectArray };

struct WireField
{
    const char *name; // declared name, leading F and letter case included
    WireKind kind;
    const void *(*read)(const WireObject &object);
    void *(*write)(WireObject &object);
    // Only for ObjectArray fields.
    const WireClass *(*elementClass)() = nullptr;
    std::size_t (*arraySize)(const WireObject &object) = nullptr;
    const WireObject *(*arrayAt)(const WireObject &object, std::size_t index) = nullptr;
    void (*arrayAssign)(WireObject &object, std::vector<std::shared_ptr<WireObject>> &&elements) = nullptr;
};

struct WireClass
{
    const char *qualifiedName; // module, ".", class name: part of the protocol
    const char *className;
    std::unique_ptr<WireObject> (*create)();
    std::span<const WireField> fields; // declaration order, which is also the JSON order
};

class WireObject
{
public:
    virtual ~WireObject();
    virtual const WireClass &wireClass() const = 0;

    QString qualifiedTypeName() const;

protected:
    WireObject() = default;
    WireObject(const WireObject &) = default;
    WireObject &operator=(const WireObject &) = default;
};

// A failed reading of a wire value or of a picture text; message() is the text to show.
class WireError : public std::exception
{
public:
    explicit WireError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// The eleven classes known by their qualified type names; null for any other name.
const WireClass *findWireClass(std::string_view qualifiedName);
std::span<const WireClass *const> allWireClasses();

// Declares the field F<Name> with the public property <Name>() / set<Name>(), letter case kept.
// The optional last argument is the field's initial value.
#define ZI_WIRE_PROPERTY(Type, Name, ...)                                                                    \
public:                                                                                                      \
    const Type &Name() const                                                                                 \
    {                                                                                                        \
        return F##Name;                                                                                      \
    }                                                                                                        \
    void set##Name(const Type &value)                                                                        \
    {                                                                                                        \
        F##Name = value;                                                                                     \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type F##Name{__VA_ARGS__};

// The same, with a setter that takes the class's guard(): for a record that one thread writes
// while another copies it.
#define ZI_WIRE_GUARDED_PROPERTY(Type, Name, ...)                                                            \
public:                                                                                                      \
    const Type &Name() const                                                                                 \
    {                                                                                                        \
        return F##Name;                                                                                      \
    }                                                                                                        \
    void set##Name(const Type &value)                                                                        \
    {                                                                                                        \
        const std::lock_guard<std::mutex> lock(guard());                                                     \
        F##Name = value;                                                                                     \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type F##Name{__VA_ARGS__};

// A string field that may hold megabytes (a picture as hexadecimal text), held compactly as
// WireText: <Name>() widens it to a QString on request; <Name>Text() gives the stored form.
#define ZI_WIRE_TEXT_PROPERTY(Name)                                                                          \
public:                                                                                                      \
    QString Name() const                                                                                     \
    {                                                                                                        \
        return F##Name.toString();                                                                           \
    }                                                                                                        \
    const WireText &Name##Text() const                                                                       \
    {                                                                                                        \
        return F##Name;                                                                                      \
    }                                                                                                        \
    void set##Name(const QString &value)                                                                     \
    {                                                                                                        \
        F##Name = WireText(value);                                                                           \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    WireText F##Name;

// Builds the field-table entry for a data member; used inside a class's own table so that its
// private fields are reachable.
namespace wire_detail {

template<class M>
struct MemberTraits;
template<class C, class V>
struct MemberTraits<V C::*>
{
    using Class = C;
    using Value = V;
};

template<class V>
struct IsWireArray : std::false_type
{};
template<class T>
struct IsWireArray<WireArray<T>> : std::true_type
{
    using Element = T;
};

template<class V>
constexpr WireKind kindOf()
{
    if constexpr (std::is_same_v<V, QString>)
        return WireKind::String;
    else if constexpr (std::is_same_v<V, WireText>)
        return WireKind::Text;
    else if constexpr (std::is_same_v<V, qint32>)
        return WireKind::Integer;
    else if constexpr (std::is_same_v<V, double>)
        return WireKind::Double;
    else if constexpr (std::is_same_v<V, bool>)
        return WireKind::Boolean;
    else {
        static_assert(IsWireArray<V>::value, "no wire form for this field type");
        return WireKind::ObjectArray;
    }
}

template<auto Member>
WireField field(const char *name, WireKind kind = kindOf<typename MemberTraits<decltype(Member)>::Value>())
{
    using C = typename MemberTraits<decltype(Member)>::Class;
    using V = typename MemberTraits<decltype(Member)>::Value;
    WireField f{name, kind,
                [](const WireObject &o) -> const void * { return &(static_cast<const C &>(o).*Member); },
                [](WireObject &o) -> void * { return &(static_cast<C &>(o).*Member); }};
    if constexpr (IsWireArray<V>::value) {
        using E = typename IsWireArray<V>::Element;
        f.elementClass = [] { return &E::staticWireClass(); };
        f.arraySize = [](const WireObject &o) { return (static_cast<const C &>(o).*Member).size(); };
        f.arrayAt = [](const WireObject &o, std::size_t i) -> const WireObject * {
            return (static_cast<const C &>(o).*Member)[i].get();
        };
        // The reader checks every element's class against elementClass() before it gets here.
        f.arrayAssign = [](WireObject &o, std::vector<std::shared_ptr<WireObject>> &&elements) {
            V &target = static_cast<C &>(o).*Member;
            target.clear();
            target.reserve(elements.size());
            for (auto &e : elements)
                target.push_back(std::static_pointer_cast<E>(std::move(e)));
        };
    }
    return f;
}

} // namespace wire_detail
