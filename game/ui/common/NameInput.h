// The limit on the length of a player's name, for the fields in which one is typed.
#pragma once

class InputField;

// From now on the field drops whole characters from its end until its text fits 18 bytes.
void LimitToNameLength(InputField& input);
