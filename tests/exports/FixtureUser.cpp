// A library or program over the small layer. Which of the layer's names it uses is chosen at
// build time, so that each kind of name can be seen crossing a library's edge on its own.
#include "FixtureLayer.h"

#include <memory>

#if defined(FIXTURE_EXPORT)
#define FIXTURE_API __attribute__((visibility("default")))
#else
#define FIXTURE_API
#endif

// A function template's instance of the library's own, shown with its return type in front.
template <class T>
FIXTURE_API void fixtureKeep(std::vector<T>& kept, T value)
{
    kept.push_back(value);
}
template FIXTURE_API void fixtureKeep<int>(std::vector<int>&, int);

FIXTURE_API int fixtureUse(int n)
{
    n += *std::make_shared<int>(n);
#if defined(USES_STRONG)
    n += Tessel().count();
#endif
#if defined(USES_WEAK)
    n += tesselWeak(n);
#endif
#if defined(USES_UNIQUE)
    n += tesselUnique++;
#endif
#if defined(USES_VTABLE)
    const std::unique_ptr<TesselShape> shape = std::make_unique<TesselShape>();
    n += shape->sides();
#endif
    std::vector<std::string> words = tesselWords(QString::number(n) + QStringLiteral(" words"));
    words.emplace_back("more");
    return n + int(words.size()) + tesselOutside({ n, 1 }, { 2 });
}

#if defined(FIXTURE_PROGRAM)
int main(int argc, char**)
{
    return fixtureUse(argc) == 0;
}
#endif
