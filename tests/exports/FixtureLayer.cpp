/*
 * Small functions that take and return standard, Qt and local types by value, raw pointer and
 * shared pointer.
 */
#include "FixtureLayer.h"

#include <numeric>

int Tessel::count() const
{
    return tesselWeak(tesselUnique) + TesselShape().sides();
}

// The caller owns the new shape and must delete it.
TesselShape* Tessel::makeShape() const
{
    return new TesselShape;
}

int tesselOutside(const std::vector<int>& numbers, const QList<int>& more)
{
    std::vector<int> all = numbers;
    all.insert(all.end(), more.begin(), more.end());
    return std::accumulate(all.begin(), all.end(), 0);
}

// Empty parts are kept: "a  b", with two spaces, gives "a", "", "b" and then "tessel".
std::vector<std::string> tesselWords(const QString& text)
{
    std::vector<std::string> words;
    for (const QString& word : text.split(QLatin1Char(' ')))
        words.push_back(word.toStdString());
    words.emplace_back("tessel");
    return words;
}

std::shared_ptr<int> tesselShared(int n)
{
    return std::make_shared<int>(n);
}
