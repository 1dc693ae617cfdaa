#pragma once

// The wire object form: how a data object travels as JSON text between the client and the
// order server. Writing is ours (key order and number text are part of the form); reading
// uses simdjson and is strict, since its text comes from the network.

#include "server/data/wireobject.h"

#include <QByteArray>
#include <memory>
#include <string_view>

// The JSON text of one object value, ids counted from 1 within this value. A null object is
// written as null (see the overload).
QByteArray Marshal(const WireObject &object);
QByteArray Marshal(const WireObject *object);

// A new object of the class that the JSON names, with every object nested in it.
// Throws WireError with the platform's failure text (or a clear text for input that is not
// JSON at all); nothing is leaked on failure.
std::unique_ptr<WireObject> Unmarshal(std::string_view json);

// As Unmarshal, but the JSON must name T; another class throws WireError.
template<class T>
std::unique_ptr<T> UnmarshalAs(std::string_view json)
{
    std::unique_ptr<WireObject> object = Unmarshal(json);
    if (&object->wireClass() != &T::staticWireClass())
        throw WireError(
            QStringLiteral("Internal: Value %1 cannot be converted to %2")
                .arg(object->qualifiedTypeName(), QString::fromLatin1(T::staticWireClass().className)));
    return std::unique_ptr<T>(static_cast<T *>(object.release()));
}

// The number text of the form: at most 15 significant digits, halves rounded away from zero,
// exponent form from 1E15 up and below 0.0001. Exposed for tests and for callers that show the same text.
QByteArray wireDoubleText(double value);
