-- One-shot hand-off tokens from the launcher to the main client. The launcher
-- stores only the SHA-256 hex of a fresh random token, bound to the signed-in
-- user and valid for a short time; the main client deletes the row when it
-- accepts the start, so a token serves one start only.
CREATE TABLE IF NOT EXISTS TALVRDB.HANDOFF (
  TOKHSH CHAR(64) NOT NULL DEFAULT '',
  USERID VARCHAR(40) NOT NULL DEFAULT '',
  EXPTIM DATETIME NOT NULL,
  PRIMARY KEY (TOKHSH),
  KEY HANDOFF_EXPIRY (EXPTIM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
