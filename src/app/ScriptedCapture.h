#pragma once
// `quarlo --capture-area|--capture-window|--capture-screen --output FILE|-`: one capture for a
// script, in this process, whether or not a Quarlo instance runs. The picture is written to FILE
// (PNG, JPEG or WebP by the suffix, atomically) or as PNG to standard output, composed with
// --style FILE.json when given (the style format of quarlo-render, over the default style with
// the default picture). The clipboard is left alone unless --clipboard is given; then the running
// instance (started in the background when there is none, since a clipboard lives only as long
// as its owner) puts the picture there.
//
// Exit status: 0 captured and written, 1 cancelled, 2 any error (said on standard error).
#include "app/CommandLine.h"
#include "platform/CaptureTool.h"

namespace quarlo {

class SingleInstance;

namespace ScriptedCapture {
// The capture behind the command line's action.
CaptureMode modeFor(InstanceAction action);
// Runs the capture; needs the application object. Returns the exit status.
int run(const CommandLine &commandLine, const SingleInstance &instance);
} // namespace ScriptedCapture

} // namespace quarlo
