#include "platform/barcode/barcode.h"

#include <zint.h>

#include <memory>

namespace Barcode {

// zint's Code 39 is exactly the symbol the waybill needs: start and stop
// added, no check digit by default.
std::optional<Modules> code39(QStringView data)
{
    if (data.isEmpty())
        return std::nullopt;
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(),
                                                                    &ZBarcode_Delete);
    if (!symbol)
        return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->input_mode = DATA_MODE;
    const QByteArray bytes = data.toLatin1();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                        int(bytes.size()))
        >= ZINT_ERROR)
        return std::nullopt;
    Modules out(size_t(symbol->width));
    for (int col = 0; col < symbol->width; ++col)
        out[size_t(col)] = (symbol->encoded_data[0][col >> 3] >> (col & 7)) & 1;
    return out;
}

} // namespace Barcode
