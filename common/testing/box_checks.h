#pragma once
// Checks of the message boxes a window test answered.
#include <string>
#include <vector>

#include "vcl/testing/scripted_interaction.h"

// Expects exactly count boxes, each with that caption and those flags.
void ExpectBoxes(const std::vector<MessageBoxRequest>& boxes, std::size_t count, const std::string& caption,
                 int flags);
