-- Credentials live where only the middleware's own account reaches them.
-- Stored password hashes become Argon2id strings (about 100 characters, 1
-- more for the marker of the older form): the columns grow. The middleware
-- wraps every bare digest still stored (SHA-256 hex, or the older
-- 41-character form) in Argon2id when it starts, so every user keeps his
-- password; Argon2id is not a function of the database.
ALTER TABLE TALVRDB.L001 MODIFY NEWPASS VARCHAR(255) NOT NULL DEFAULT '';
ALTER TABLE TALVRDB.I101 MODIFY NEWPASS VARCHAR(255) NOT NULL DEFAULT '';

-- Session keys: a link of a signed-in desk program (a reconnection, a second
-- link of the main client) binds to the same user by presenting its key. Only
-- the key's SHA-256 hex is kept.
CREATE TABLE IF NOT EXISTS TALVRDB.SESSKEY (
  KEYHSH CHAR(64) NOT NULL DEFAULT '',
  USERID VARCHAR(40) NOT NULL DEFAULT '',
  EXPTIM DATETIME NOT NULL,
  PRIMARY KEY (KEYHSH),
  KEY SESSKEY_EXPIRY (EXPTIM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
