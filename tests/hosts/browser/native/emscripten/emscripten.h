// Emscripten's header for the browser host's files built natively for their
// tests: only what those files use of it.
#pragma once

#define EMSCRIPTEN_KEEPALIVE __attribute__((used))
