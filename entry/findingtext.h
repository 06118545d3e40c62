#pragma once

#include "entrycheck.h"

#include <QString>

// How a sentence names the box it is about.
enum class Naming
{
    Caption, // by the caption drawn on the skin, "NAME": for the eye
    Spoken   // by the name screen readers give the box, "map lookup name"
};

// What the game does, in the game's terms, and what to type instead, naming
// the box: whole sentences in the modder's language (context "Finding").
QString findingText(const EntryFinding& finding, Naming naming = Naming::Caption);
