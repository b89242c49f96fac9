#pragma once
// A platform layer in small, for the export check: a name of each kind the layer's archives
// can define, strongly, weakly or as a unique name, beside what Qt's and the C++ runtime's
// headers instantiate in it.
#include <QList>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class TesselShape;

// Defined out of line: a strong name.
class Tessel {
public:
    int count() const;
    TesselShape* makeShape() const;
};

// Defined only in the header, kept out of line: a weak name.
[[gnu::noinline]] inline int tesselWeak(int n)
{
    return n * 3 + 1;
}

// An inline variable: a unique name.
inline int tesselUnique = 7;

// A class with no out-of-line member: its vtable is a weak name.
class TesselShape {
public:
    virtual ~TesselShape() = default;
    virtual int sides() const { return 4; }
};

// What the layer takes from Qt and the C++ runtime, instantiated here as anywhere.
int tesselOutside(const std::vector<int>& numbers, const QList<int>& more);
std::vector<std::string> tesselWords(const QString& text);
std::shared_ptr<int> tesselShared(int n);
