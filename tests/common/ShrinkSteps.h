#pragma once
// The randomized tests' shrinking: drops ever smaller runs of steps from a failing list
// while the rest still breaks the same rule, so a failure prints the few steps that matter,
// and confirms the shrunk list by a strict replay before it is printed.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// Whether broken names the same rule as rule (the text before the first ":").
inline bool BreaksSameRule(const QString& broken, const QString& rule)
{
    return !broken.isEmpty() && broken.section(QLatin1Char(':'), 0, 0) == rule.section(QLatin1Char(':'), 0, 0);
}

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
    int replays = 0;
    const auto breaksRule = [&](const std::vector<Step>& candidate) {
        ++replays;
        return BreaksSameRule(replay(candidate), rule);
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

// How a list is replayed: Loose leaves out a step that cannot run at its turn (shrinking
// drops the steps that led there); Strict fails the replay on it, so a list that no
// longer reaches its state cannot pass or fail unnoticed.
enum class Replay { Loose, Strict };

// Shrinks a failing list and confirms the result: the list as the last loose replay
// performed it (steps that could not run drop out), replayed strictly once more. Empty
// when that replay does not break the same rule. replay plays steps and leaves in them
// the steps it performed.
template <class Step>
std::vector<Step> ShrinkAndConfirm(const std::vector<Step>& failing, const QString& rule,
    const std::function<QString(std::vector<Step>& steps, Replay how)>& replay, int maxReplays,
    const std::function<std::vector<Step>(const std::vector<Step>&)>& merge = {})
{
    std::vector<Step> shrunk = ShrinkSteps<Step>(
        failing, rule,
        [&](const std::vector<Step>& candidate) {
            std::vector<Step> played = candidate;
            return replay(played, Replay::Loose);
        },
        maxReplays, merge);
    replay(shrunk, Replay::Loose);
    std::vector<Step> confirm = shrunk;
    if (!BreaksSameRule(replay(confirm, Replay::Strict), rule))
        return {};
    return shrunk;
}
