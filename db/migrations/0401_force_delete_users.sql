-- Who may use the status board's forced delete besides the head
-- administrators: the user ids in CDENME, separated by ",". Seeded empty
-- (nobody); an installation fills it outside the programs, and applying this
-- again never clears its list.
INSERT IGNORE INTO TALVRDB.J104 (JOBCDE, CDEKEY, CDENME, JOBNME, REMARK, REMAR2, REMAR4, REMAR5, TONJAE, SUNSER, PIKCHK)
VALUES ('L-120', 'ForceDeleteUserIds', '', '강제삭제사용자', '', '', '', '', '', 1, '');
