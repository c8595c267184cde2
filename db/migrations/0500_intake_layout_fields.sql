-- Order intake: the upload-layout order fields and the layout settings of
-- the installation.
--
-- "28-2", the field offered only in user-defined layouts and in layouts of
-- the template mall, is the mall-code column; "18" is the solution's order
-- number. Each target column keeps exactly one field.
UPDATE TALVRDB.J104 SET CDENME = '쇼핑몰코드', REMARK = 'SHPCDE' WHERE JOBCDE = 'B-031' AND CDEKEY = '28-2';
UPDATE TALVRDB.J104 SET CDENME = '솔루션 주문번호', REMARK = 'SOLORD' WHERE JOBCDE = 'B-031' AND CDEKEY = '18';

-- Layout settings shared by every client of an installation (group "Z-501",
-- value in REMARK): the template mall by its "B-002" name, the template
-- layout by its company code and layout number. Seeded empty (no template
-- mall); applying again keeps the values an operator set.
INSERT INTO TALVRDB.J104 (JOBCDE, CDEKEY, CDENME, JOBNME, REMARK, SUNSER) VALUES
  ('Z-501', 'TPLMALL', '템플릿 쇼핑몰명', '엑셀레이아웃설정', '', 1),
  ('Z-501', 'TPLDEVCDE', '템플릿 레이아웃 업체코드', '엑셀레이아웃설정', '', 2),
  ('Z-501', 'TPLDEVSLN', '템플릿 레이아웃 번호', '엑셀레이아웃설정', '', 3)
  ON DUPLICATE KEY UPDATE CDENME = VALUES(CDENME), JOBNME = VALUES(JOBNME);
