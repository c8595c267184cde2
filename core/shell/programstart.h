#pragma once
// What the main client sets up before its main window: the lookup layer's
// openers for the lookup edits and cells, and the application environment
// of the edits (focus colour, popup key). main() calls it once.
void PrepareMainClient();
