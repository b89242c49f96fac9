#pragma once
// Where a host keeps a control's saved properties: one value per property name. A value
// equal to its default need not be stored; a missing one reads as the default.
#include "signctl/LumarollExport.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class LUMAROLL_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const = 0;
    virtual void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;
};

// A bag in memory, for hosts that keep the values themselves and for tests.
class LUMAROLL_EXPORT MemoryPropertyBag : public PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override;

    const QVariantMap& values() const { return m_values; }
    void setValue(const QString& name, const QVariant& value) { m_values.insert(name, value); }

private:
    QVariantMap m_values;
};
