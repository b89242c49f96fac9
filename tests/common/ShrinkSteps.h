#pragma once
// The randomized tests' shrinking: drops ever smaller runs of steps from a failing list
// while the rest still breaks the same rule, so a failure prints the few steps that matter.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// replay plays a candidate list and answers the rule it breaks ("rule: what happened"),
// or empty; a candidate counts when it breaks the rule named before rule's first ":".
// At most maxReplays replays are made.
template <class Step>
std::vector<Step> ShrinkSteps(std::vector<Step> list, const QString& rule,
    const std::function<QString(const std::vector<Step>&)>& replay, int maxReplays)
{
    const QString kind = rule.section(QLatin1Char(':'), 0, 0);
    int replays = 0;
    for (std::size_t chunk = list.size() / 2; chunk >= 1 && replays < maxReplays; chunk /= 2) {
        for (std::size_t i = 0; i < list.size() && replays < maxReplays;) {
            std::vector<Step> candidate(list.begin(), list.begin() + i);
            candidate.insert(candidate.end(), list.begin() + std::min(list.size(), i + chunk), list.end());
            ++replays;
            const QString broken = replay(candidate);
            if (!broken.isEmpty() && broken.section(QLatin1Char(':'), 0, 0) == kind)
                list = std::move(candidate);
            else
                i += chunk;
        }
    }
    return list;
}
