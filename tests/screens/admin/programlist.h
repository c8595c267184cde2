#pragma once
// The program list the tree and grant tests hand the rights code instead of
// the shared J130: a group with a third level, a group with one child, and
// groups without children.
#include "core/shell/nodedata.h"

#include <QList>

inline QList<TNodeData> testPrograms()
{
    auto row = [](const char *no, const char *id, const char *name) {
        TNodeData d;
        d.PRONUM = QString::fromUtf8(no);
        d.PROIDD = QString::fromUtf8(id);
        d.PRONME = QString::fromUtf8(name);
        d.USEGBN = QStringLiteral("Y");
        return d;
    };
    return {row("10", "GRP", "운영 관리"), row("20", "GRP", "운영 업무"),       row("30", "GRP", "관리자 메뉴"),
            row("3001", "IE1011", "아이디 추가"), row("40", "GRP", "판매 자"), row("4001", "GRP", "주문 접수"),
            row("400101", "BE1118", "주문 등록"), row("400102", "BB5102", "일괄 업로드"),
            row("4002", "LI5126", "배송 조회"), row("80", "GRP", "공통"), row("81", "GRP", "A/S"),
            row("8100", "GRP", "A/S 기준정보")};
}
