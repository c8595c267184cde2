#pragma once
// The numbering procedures draw numbers that stay used even when the
// caller's work is rolled back. The middleware runs them on a database link
// of the session's own, in autocommit, never inside the client's
// transaction: a screen that draws numbers in a long transaction then holds
// no other user up, and on a cluster each draw is a short transaction of its
// own that the procedure can run again after a conflict.
#include <string_view>

namespace Server {

// Whether a CALL of this procedure ("name" or "database.name", any case)
// goes to the session's numbering link.
bool isNumberingProcedure(std::string_view name);

} // namespace Server
