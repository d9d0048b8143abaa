#pragma once
// A readable sample of a language's shipped levels (start, middle and end), for an editor to judge.

#include <string>

#include "tools/wordgen/Validator.h"

namespace wordgen {

// `perPart` connect levels from each of the start, the middle and the end: "index [letters] answers |
// star | bonus", then as many crosswords the same way when the language has them.
std::string sampleText(const Language& lang, const ResourceReader& read, int perPart);

}  // namespace wordgen
