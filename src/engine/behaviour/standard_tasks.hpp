#pragma once

namespace isles::bt {

class TaskRegistry;

// The tasks that every tree can use, with their fields:
//
//   Sequence  children, abort     runs them in turn until one fails
//   Selector  children, abort     runs them in turn until one succeeds
//   Parallel  children            runs them all; fails when one fails, succeeds when all have
//   Repeat    child, count        runs it again, once a tick; for ever without a count
//   Invert    child               swaps success and failure
//   Wait      seconds, up_to      of game time; a random time between the two if both are given
//   SetBool   variable, value
//   IsTrue    variable            a condition
//
// `abort` makes a composite test its conditions again in every tick, and start over from one whose
// answer has changed: "self" while a later child of its own runs, "lower" while a later child of
// its parent runs, "both" for both.
void AddStandardTasks(TaskRegistry& registry);

}  // namespace isles::bt
