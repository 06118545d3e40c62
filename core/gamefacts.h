#pragma once

#include "entrycheck.h"

struct GameModel;

// What the check needs to know of the modder's game, taken from its model.
GameFacts gameFactsOf(const GameModel& model);
