/*
 * Steps through a chart line by line, holding just the path from the starting person to the
 * current line. AncestryWalk keeps in each node's state which side of it is being walked;
 * DescendancyWalk keeps at each level a group and an index into it. Snapshot reduces the path to
 * ids with states or kinds, from which the second constructor of each class rebuilds it.
 */
#include "corestore/layout/chart_walks.h"

#include <algorithm>
#include <utility>

#include "corestore/shared/queries.h"

namespace korveld {

AncestryWalk::AncestryWalk(int32_t startRin, int generations, Claim claim)
    : generations_(generations), claim_(std::move(claim)) {
    if (IsLiveIndividual(startRin)) ClimbFathersFrom(startRin);
}

AncestryWalk::AncestryWalk(std::span<const ChartStep> path, int generations, Claim claim)
    : generations_(generations), claim_(std::move(claim)) {
    for (const ChartStep& step : path) {
        Push(step.id);
        // Push finds the mother and any repetition anew; the saved state then replaces the
        // FatherSide that it sets.
        path_.back().state = static_cast<AncNode::State>(step.state);
    }
}

int32_t AncestryWalk::Push(int32_t rin) {
    const bool isStart = path_.empty();
    const int32_t child = isStart ? rin : path_.back().rin;
    // The starting person is claimed as his own child, so claim_ alone would not notice that he is
    // recorded as his own parent.
    const bool repeated = claim_(rin, child) != child || (rin == child && !isStart);
    AncNode& node = path_.emplace_back(AncNode{rin, child, AncNode::FatherSide, repeated, 0});
    if (repeated || Generation() >= generations_) return 0;

    const Parents parents = ParentsOf(rin);
    if (IsLiveIndividual(parents.mother) && parents.mother != parents.father) {
        // She is claimed now, lest the father's side meet her further up and take her away.
        claim_(parents.mother, rin);
        node.motherRin = parents.mother;
    }
    return IsLiveIndividual(parents.father) ? parents.father : 0;
}

void AncestryWalk::ClimbFathersFrom(int32_t rin) {
    while (rin != 0) rin = Push(rin);
    path_.back().state = AncNode::OwnLine;
}

void AncestryWalk::Next() {
    // For A with father F and mother M the lines are F, A, M. After F, F is popped and A's own
    // line is due; after M, both M and A are popped and the walk ends.
    path_.back().state = AncNode::MotherSide;
    if (const int32_t mother = path_.back().motherRin) return ClimbFathersFrom(mother);
    while (!path_.empty() && path_.back().state == AncNode::MotherSide) path_.pop_back();
    if (!path_.empty()) path_.back().state = AncNode::OwnLine;
}

std::vector<ChartStep> AncestryWalk::Snapshot() const {
    std::vector<ChartStep> steps;
    for (const AncNode& node : path_) steps.push_back({node.rin, node.state});
    return steps;
}

DescendancyWalk::DescendancyWalk(int32_t startRin, int generations) : generations_(generations) {
    if (IsLiveIndividual(startRin)) path_.push_back({DescNode::Individual, 1, {startRin}, 0});
}

DescendancyWalk::DescendancyWalk(std::span<const ChartStep> path, int generations)
    : DescendancyWalk(path.front().id, generations) {
    for (const ChartStep& step : path.subspan(1)) {
        if (AtEnd() || !Descend()) return;
        // An id that is not in the group leaves the walk on the group's last member.
        DescNode& node = path_.back();
        while (node.Id() != step.id && !node.IsLast()) ++node.index;
    }
}

bool DescendancyWalk::Descend() {
    const DescNode& node = path_.back();
    DescNode below = {DescNode::Marriage, node.generation, {}, 0};
    if (node.kind == DescNode::Individual) {
        below.group = MarriagesOf(node.Id());
    } else if (node.generation < generations_) {
        // With a limit of 3, marriages of generation 3 still get their lines, but their children
        // do not.
        below = {DescNode::Individual, node.generation + 1, ChildrenOf(node.Id()), 0};
        std::erase_if(below.group, std::not_fn(IsLiveIndividual));
    }
    if (below.group.empty()) return false;
    // Comes last, as it may move the elements and so invalidate `node`.
    path_.push_back(std::move(below));
    return true;
}

void DescendancyWalk::Next(bool descend) {
    if (descend && Descend()) return;
    while (!path_.empty() && path_.back().IsLast()) path_.pop_back();
    if (!path_.empty()) ++path_.back().index;
}

std::vector<ChartStep> DescendancyWalk::Snapshot() const {
    std::vector<ChartStep> steps;
    for (const DescNode& node : path_) steps.push_back({node.Id(), node.kind});
    return steps;
}

}  // namespace korveld
