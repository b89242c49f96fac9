#pragma once
// The randomized tests' shrinking: drops ever smaller runs of steps from a failing list
// while the rest still fails the same way, so a failure prints the few steps that matter.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// stillFails replays a candidate list; at most maxReplays replays are made.
template <class Step>
std::vector<Step> ShrinkSteps(
    std::vector<Step> list, const std::function<bool(const std::vector<Step>&)>& stillFails, int maxReplays)
{
    int replays = 0;
    for (std::size_t chunk = list.size() / 2; chunk >= 1 && replays < maxReplays; chunk /= 2) {
        for (std::size_t i = 0; i < list.size() && replays < maxReplays;) {
            std::vector<Step> candidate(list.begin(), list.begin() + i);
            candidate.insert(candidate.end(), list.begin() + std::min(list.size(), i + chunk), list.end());
            ++replays;
            if (stillFails(candidate))
                list = std::move(candidate);
            else
                i += chunk;
        }
    }
    return list;
}
