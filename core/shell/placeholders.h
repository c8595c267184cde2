#pragma once
// Registers stand-ins for the start screens of the road whose own units are
// not built yet: the notice board TfLE5401 and the client settings TfPE0001.
// A real unit registered under the same name takes precedence.
namespace Shell {
void registerStartScreenPlaceholders();
}
