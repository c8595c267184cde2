-- Scan registration: settings of the installation for the delivery-complete
-- batch (group "Z-701", value in REMARK). EXCLMALL: the mall company code
-- whose lines a sheet load never takes; VRFUSER: the user id to whom the
-- sheet verification is offered. Seeded empty (no mall excluded, the
-- verification offered to nobody); applying again keeps the values an
-- operator set.
INSERT INTO TALVRDB.J104 (JOBCDE, CDEKEY, CDENME, JOBNME, REMARK, SUNSER) VALUES
  ('Z-701', 'EXCLMALL', '일괄등록 제외 쇼핑몰코드', '배송완료일괄등록설정', '', 1),
  ('Z-701', 'VRFUSER', '업로드검증 사용자', '배송완료일괄등록설정', '', 2)
  ON DUPLICATE KEY UPDATE CDENME = VALUES(CDENME), JOBNME = VALUES(JOBNME);
