// The command-line renderer's pure parts (style file and arguments) live in its tool folder; the
// test program compiles them here so they are tested without running the tool.
#include "../../tools/quarlo-render/RenderArguments.cpp"
#include "../../tools/quarlo-render/StyleJson.cpp"

using namespace quarlo;
