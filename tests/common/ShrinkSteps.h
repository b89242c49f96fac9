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
// merge, when given, joins steps that dropping others left side by side (time passing
// twice as one wait); it is tried first and after each round of drops. At most
// maxReplays replays are made.
template <class Step>
std::vector<Step> ShrinkSteps(std::vector<Step> list, const QString& rule,
    const std::function<QString(const std::vector<Step>&)>& replay, int maxReplays,
    const std::function<std::vector<Step>(const std::vector<Step>&)>& merge = {})
{
    const QString kind = rule.section(QLatin1Char(':'), 0, 0);
    int replays = 0;
    const auto breaksRule = [&](const std::vector<Step>& candidate) {
        ++replays;
        const QString broken = replay(candidate);
        return !broken.isEmpty() && broken.section(QLatin1Char(':'), 0, 0) == kind;
    };
    const auto tryMerge = [&] {
        if (!merge || replays >= maxReplays)
            return;
        std::vector<Step> merged = merge(list);
        if (merged.size() < list.size() && breaksRule(merged))
            list = std::move(merged);
    };
    tryMerge();
    for (std::size_t chunk = list.size() / 2; chunk >= 1 && replays < maxReplays; chunk /= 2) {
        for (std::size_t i = 0; i < list.size() && replays < maxReplays;) {
            std::vector<Step> candidate(list.begin(), list.begin() + i);
            candidate.insert(candidate.end(), list.begin() + std::min(list.size(), i + chunk), list.end());
            if (breaksRule(candidate))
                list = std::move(candidate);
            else
                i += chunk;
        }
        tryMerge();
    }
    return list;
}
