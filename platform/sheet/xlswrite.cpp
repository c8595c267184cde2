// Writing .xls (BIFF8 in an OLE2 compound file).
#include "platform/sheet/internal.h"

namespace Sheet::Internal {

std::unique_ptr<Writer> makeXlsWriter()
{
    return nullptr;
}

}  // namespace Sheet::Internal
