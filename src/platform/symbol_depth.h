#pragma once
// Deepest nesting of symbols and groups inside symbols; deeper means a cycle in the catalogue.
constexpr int max_symbol_depth = 16;
