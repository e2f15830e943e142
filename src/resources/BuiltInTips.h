#pragma once

// The tips of the day the program carries: one tip a line, the lines separated by carriage returns.
namespace BuiltInTips {

const char* text();

} // namespace BuiltInTips
