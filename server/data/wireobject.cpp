#include "server/data/wireobject.h"

#include "server/data/baglantiu.h"
#include "server/data/mobilstokunit.h"

#include <array>

WireObject::~WireObject() = default;

QString WireObject::qualifiedTypeName() const
{
    return QString::fromLatin1(wireClass().qualifiedName);
}

WireError::WireError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toStdString())
{}

std::span<const WireClass *const> allWireClasses()
{
    static const std::array<const WireClass *, 11> classes{
        &TSonucBilgisi::staticWireClass(),   &TSiparisDipAyrinti::staticWireClass(),
        &TTusSonuclari::staticWireClass(),   &TMobilCariBilgisi::staticWireClass(),
        &TAcilisEkran::staticWireClass(),    &TAcilisEkranlariki::staticWireClass(),
        &TMobilStok::staticWireClass(),      &TMobilSepet::staticWireClass(),
        &TMobilStoklar::staticWireClass(),   &TMobilSepetler::staticWireClass(),
        &TAcilisEkranlar::staticWireClass(),
    };
    return classes;
}

const WireClass *findWireClass(std::string_view qualifiedName)
{
    // Exact match: the type names are part of the protocol.
    for (const WireClass *cls : allWireClasses())
        if (qualifiedName == cls->qualifiedName)
            return cls;
    return nullptr;
}
