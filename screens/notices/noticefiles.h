#pragma once
// What the notice screens share: the texts as they are stored, the last read
// notice ("bbsval"), and the attachments in the file service's folder
// "ANNOUNCEMENT", where a notice's file is named YYYYMM of its date followed
// by its bare name.
#include <QString>

namespace Net { class TRequest; }

namespace Notices {

inline const QString kFolder = QStringLiteral("ANNOUNCEMENT");
inline const QString kUploadFailed = QStringLiteral("파일 업로드를 실패하였습니다. 다시 시도해 주세요.");
inline const QString kNoRight = QStringLiteral("작업권한이 없습니다");
inline constexpr int kPageSize = 25;

// Operator staff who write notices: "슈퍼" and "관리자".
bool IsNoticeEditor();

// Title and content as stored: "?" a blank, line feeds out, "딮" "딥",
// "샾" "샵", quote marks and commas their look-alikes.
QString StoredText(const QString &text);

// The last component of a path ("/" and "\" both separate); empty when
// nothing is left or the rest is "." or "..".
QString BareFileName(const QString &path);

// The service's name of an attachment stored under a date "YYYYMMDD".
QString StoredName(const QString &date, const QString &bareName);

// The highest notice the user has opened (0 when none) and its raise: the
// value never goes down.
int LastRead();
void MarkRead(int number);

// Uploads the file under today's month. When a notice of the month already
// keeps a file of that name, a free variant ("file(2).txt", "file(3).txt"
// ...) is taken. Answers the bare name to store in ADFILE; throws on a
// failure of the service or an unreadable file (std::runtime_error).
QString Upload(Net::TRequest &db, const QString &localPath, const QString &today);

// Downloads the stored file into the local path, whole or not at all.
// Throws on a failure; nothing is left at the path then.
void Download(Net::TRequest &db, const QString &date, const QString &bareName, const QString &localPath);

// The pages of `count` notices.
inline int PageCount(int count) { return count / kPageSize + (count % kPageSize ? 1 : 0); }

} // namespace Notices
