-- The operator's first super user (kind "슈퍼": every program in use, no
-- rights rows needed). load.sh sets @h_tvsuper to the SHA-256 of a password
-- it generated; nothing else can create the first operator account. Run
-- again (demo data after the super user alone), it takes the new password.
INSERT INTO TALVRDB.L001 (USERID, USERNM, NEWPASS, PASDAT, PASSCK, USEGBN, DELUSE, SUNGIN, CUSCHK, SANGWI, DAEPOO,
                          SAUPNM, DPTNME, GIKGUP, STRDAT, USERCK, SABUNN)
  VALUES ('tvsuper', '운영 슈퍼유저', @h_tvsuper, DATE_FORMAT(CURDATE(), '%Y%m%d'), 'N', 'N', 'N', 'Y', 'N', 'N', '',
          '', '운영팀', '팀장', DATE_FORMAT(CURDATE(), '%Y%m%d'), 'Y', '')
  ON DUPLICATE KEY UPDATE NEWPASS = VALUES(NEWPASS), PASDAT = VALUES(PASDAT), PASSCK = 'N', USERCK = 'Y';
