-- Demo data set, fed by load.sh (which sets the @h_<user> password hashes and
-- commits at the end). Dates are relative to the day of loading.

SET @today = DATE_FORMAT(CURDATE(), '%Y%m%d');
SET @now = DATE_FORMAT(NOW(), '%Y%m%d %H:%i:%s');

-- Companies: one of every kind. Codes are numbering kind "06" codes (prefix 6);
-- the carrier 6000278 is the after-service customer. The mall's code is also
-- its B-002 code and its T001 code.
INSERT INTO TALVRDB.I101 (SAUPNM, CMPNME, DAEPYO, CUSADD, CMPTEL, GUUBUN, SUNGIN, JUNCHK, SABUNN, STRDAT,
                          BAEGBN, DELUSE, APIUSE, APIKEY, USERID, KORNME, NEWPASS, GIKGUP, DPTNME, MODTEL, EEMAIL,
                          WITGBN, PYOGUM, BIZSAB, URLYES, ALTALK) VALUES
  ('1010000001', '데모판매', '김판매', '서울특별시 중구 세종대로 1', '0212340001', '1', 'Y', 'N', '6000101', @today, '',  'Y', 'N', '', 'tvseller',      '데모판매 관리자',     @h_tvseller,      '팀장', '영업팀', '01012340001', 'seller@example.com',  '1', 'Y', '6000120', 'Y', 'N'),
  ('1010000002', '데모배송', '이배송', '경기도 성남시 분당구 판교로 2', '0312340002', '2', 'Y', 'N', '6000278', @today, '1', 'N', 'N', '', 'tvcarrier',     '데모배송 관리자',     @h_tvcarrier,     '과장', '배송팀', '01012340002', 'carrier@example.com', '0', 'N', '6000120', 'Y', 'N'),
  ('1010000003', '판매배송', '박겸업', '인천광역시 연수구 송도대로 3', '0322340003', '3', 'Y', 'Y', '6000103', @today, '',  'Y', 'N', '', 'tvsellcarry',   '판매배송 관리자',     @h_tvsellcarry,   '대리', '물류팀', '01012340003', 'both@example.com',    '1', 'Y', '', 'N', 'N'),
  ('1010000004', '데모몰',   '최쇼핑', '서울특별시 강남구 테헤란로 4', '0212340004', '4', 'Y', 'N', '6000104', @today, '',  'N', 'N', '', 'tvmall',        '데모몰 관리자',       @h_tvmall,        '부장', '운영팀', '01012340004', 'mall@example.com',    '', '', '', 'N', 'N'),
  ('1010000005', '데모제조', '정제조', '경기도 화성시 동탄대로 5', '0312340005', '5', 'Y', 'N', '6000105', @today, '',  'N', 'N', '', 'tvmaker',       '데모제조 관리자',     @h_tvmaker,       '차장', '생산팀', '01012340005', 'maker@example.com',   '', '', '', 'N', 'N'),
  ('1010000006', '제조배송', '강제배', '충청북도 청주시 흥덕구 6', '0432340006', '6', 'Y', 'N', '6000106', @today, '',  'N', 'N', '', 'tvmakecarry',   '제조배송 관리자',     @h_tvmakecarry,   '과장', '물류팀', '01012340006', 'makecarry@example.com', '', '', '', 'N', 'N'),
  ('1010000007', '제조벤더배송', '조삼업', '대전광역시 유성구 대학로 7', '0422340007', '7', 'Y', 'N', '6000107', @today, '', 'N', 'N', '', 'tvmkvendcarry', '제조벤더배송 관리자', @h_tvmkvendcarry, '대리', '물류팀', '01012340007', 'mvc@example.com',     '', '', '', 'N', 'N'),
  ('1010000008', '제조벤더', '윤벤더', '부산광역시 해운대구 센텀로 8', '0512340008', '8', 'Y', 'N', '6000108', @today, '',  'N', 'N', '', 'tvmakevend',    '제조벤더 관리자',     @h_tvmakevend,    '사원', '구매팀', '01012340008', 'mv@example.com',      '', '', '', 'N', 'N'),
  ('1010000009', '데모여행', '장여행', '서울특별시 종로구 종로 9', '0212340009', 'A', 'Y', 'N', '6000109', @today, '',  'N', 'N', '', 'tvtravel',      '데모여행 관리자',     @h_tvtravel,      '팀장', '상품팀', '01012340009', 'travel@example.com',  '', '', '', 'N', 'N'),
  ('1010000010', '데모랜드', '임랜드', '제주특별자치도 제주시 연동 10', '0642340010', 'B', 'Y', 'N', '6000110', @today, '', 'N', 'N', '', 'tvland',        '데모랜드 관리자',     @h_tvland,        '팀장', '현지팀', '01012340010', 'land@example.com',    '', '', '', 'N', 'N');

-- Company and staff codes used here are taken: the counters continue after them.
UPDATE TALVRDB.NUMSEQ SET LSTNUM = GREATEST(LSTNUM, 300) WHERE TAKCDE = '06' AND FIXNUM = 6;
UPDATE TALVRDB.NUMSEQ SET LSTNUM = GREATEST(LSTNUM, 100) WHERE TAKCDE = '05' AND FIXNUM = 1;

-- Operator staff: an administrator (department 102) and a sales agency (701).
INSERT INTO TALVRDB.L101 (SABUNN, KORNME, KORNM1, SABTEL, MODTEL, SABZIP, SABADD, STRDAT, ENTCDE, ENTTME, DPTCDE) VALUES
  ('S000001', '운영 관리자', '운영 관리자', '0215880000', '01055550001', '04524', '서울특별시 중구 세종대로 100', @today, 'tvsuper', DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i'), '102'),
  ('6000120', '데모 영업대리점', '한대리', '0215880120', '01055550120', '06236', '서울특별시 강남구 역삼로 120', @today, 'tvsuper', DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i'), '701');

-- Users (the super user comes from superuser.sql). Defaults: not locked
-- (PASSCK 'N'), in use, not deleted.
INSERT INTO TALVRDB.L001 (USERID, USERNM, NEWPASS, PASDAT, PASSCK, USEGBN, DELUSE, SUNGIN, CUSCHK, SANGWI, DAEPOO,
                          SAUPNM, GUUBUN, CMPNME, CMPTEL, MODTEL, DPTNME, GIKGUP, EEMAIL, STRDAT, USERCK, SABUNN) VALUES
  ('tvmanager', '운영 관리자',   @h_tvmanager, @today, 'N', 'N', 'N', 'Y', 'N', 'N', '', '', '', '', '', '01055550001', '관리팀', '과장', 'manager@example.com', @today, 'N', 'S000001'),
  ('tvagency',  '데모 영업대리점', @h_tvagency, @today, 'N', 'N', 'N', 'Y', 'N', 'N', '', '', '', '', '', '01055550120', '영업', '', '', @today, 'N', '6000120');
INSERT INTO TALVRDB.L001 (USERID, USERNM, NEWPASS, PASDAT, PASSCK, USEGBN, DELUSE, SUNGIN, CUSCHK, SANGWI, DAEPOO,
                          SAUPNM, GUUBUN, CMPNME, CMPTEL, MODTEL, DPTNME, GIKGUP, EEMAIL, STRDAT, USERCK)
  SELECT USERID, KORNME, NEWPASS, @today, 'N', 'N', 'N', 'Y', 'Y', 'Y', SABUNN,
         SAUPNM, GUUBUN, CMPNME, CMPTEL, MODTEL, DPTNME, GIKGUP, EEMAIL, @today, 'N'
    FROM TALVRDB.I101 WHERE SAUPNM BETWEEN '1010000001' AND '1010000010';

-- Rights: the operator administrator gets every program in use; the agency
-- the template's programs; every head administrator
-- the "30" menu, his kind's groups and the common "80" group (carriers also
-- the after-service "81" group; its customer-only programs only for the
-- after-service customer itself; a travel agency also the order allocation of
-- the carriers' group, which only its kind may run).
INSERT INTO TALVRDB.J131 (USERID, PRDLVL, PRDNME)
  SELECT 'tvmanager', PRONUM, REPLACE(PRONME, ' ', '') FROM TALVRDB.J130 WHERE USEGBN = 'Y';
INSERT INTO TALVRDB.J131 (USERID, PRDLVL, PRDNME)
  SELECT 'tvagency', PRDLVL, PRDNME FROM TALVRDB.J131 WHERE USERID = '시스템영업대리점';
INSERT INTO TALVRDB.J131 (USERID, PRDLVL, PRDNME)
  SELECT U.USERID, P.PRONUM, REPLACE(P.PRONME, ' ', '')
    FROM TALVRDB.L001 U
    JOIN TALVRDB.J130 P ON P.USEGBN = 'Y' AND (
         LEFT(P.PRONUM, 2) IN ('30', '80')
      OR (LEFT(P.PRONUM, 2) = '40' AND U.GUUBUN IN ('1', '3', '7', '8'))
      OR (LEFT(P.PRONUM, 2) = '50' AND U.GUUBUN IN ('2', '3', '6', '7'))
      OR (LEFT(P.PRONUM, 2) = '60' AND U.GUUBUN = '4')
      OR (LEFT(P.PRONUM, 2) = '70' AND U.GUUBUN IN ('5', '6', '7', '8'))
      OR (LEFT(P.PRONUM, 2) = '72' AND U.GUUBUN IN ('A', 'B'))
      OR (P.PRONUM IN ('50', '5008') AND U.GUUBUN = 'A')
      OR (LEFT(P.PRONUM, 2) = '81' AND U.GUUBUN IN ('2', '3')))
   WHERE U.CUSCHK = 'Y' AND U.SANGWI = 'Y' AND U.USERID LIKE 'tv%'
     AND NOT (U.GUUBUN = 'B' AND P.PRONUM IN ('3005', '7202'))
     AND NOT (U.GUUBUN IN ('A', 'B') AND P.PRONUM IN ('8003', '8005'))
     AND NOT (U.GUUBUN = '3' AND (P.PRONUM LIKE '8100%' OR P.PRONUM IN ('8102', '8105', '8106')));

-- Mall code spaces agree: B-002 code = I101 kind-4 code = T001 code.
INSERT INTO TALVRDB.J104 (JOBCDE, CDEKEY, CDENME, JOBNME, SUNSER) VALUES ('B-002', '6000104', '데모몰', '쇼핑몰', 1)
  ON DUPLICATE KEY UPDATE CDENME = VALUES(CDENME);
INSERT INTO TALVRDB.T001 (SHPCDE, SHPNME) VALUES ('6000104', '데모몰');
INSERT INTO TALVRDB.T002 (PANCDE, PANNME, DEVCDE) VALUES ('6000101', '데모판매', '6000278'), ('6000103', '판매배송', '6000103');
INSERT INTO TALVRDB.T003 (DEVCDE, DEVNME) VALUES ('6000278', '데모배송'), ('6000103', '판매배송');
INSERT INTO TALVRDB.L003 (CUSCDE, CUSNME, CUSADD, CUSAD1, CUSTEL, BANADD, GIPCDE, PRNJUM, PRNADD) VALUES
  ('6000101', '데모판매', '서울특별시 중구', '세종대로 1', '0212340001', '서울=물류센터', '701', 'Y', 'Y');
INSERT INTO TALVRDB.L004 (CUSCDE, SONPRN, MUKGBN, GUUMSK, AMTPRN) VALUES ('6000101', 'Y', 'N', '$', 'N');

-- Client settings of the seller: its carriers, makers, sellers, print forms, options.
INSERT INTO TALVRDB.L005 (CUSCDE, DEVCDE, DEVNME, BAEGBN) VALUES ('6000101', '6000278', '데모배송', '1'), ('6000101', '6000103', '판매배송', '');
INSERT INTO TALVRDB.L006 (CUSCDE, MAKCDE, MAKNME) VALUES ('6000101', '6000105', '데모제조');
INSERT INTO TALVRDB.L007 (CUSCDE, PANCDE, PANNME) VALUES ('6000278', '6000101', '데모판매');
INSERT INTO TALVRDB.L008 (CUSCDE, PRNC01, PRNC02, PRNC03, PRNC07, PRNC08, PRNC10) VALUES ('6000101', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y');
INSERT INTO TALVRDB.C006 (CUSCDE, BGNORD) VALUES ('6000101', '0'), ('6000278', '0');
INSERT INTO TALVRDB.B005 (CUSCDE, OPTCDE, OPTNME) VALUES ('6000101', 'GIOPT1', '설치옵션'), ('6000101', 'GIOPT2', '색상');
INSERT INTO TALVRDB.L103 (PANCDE, SHPCDE, SINNUM, STRDAT) VALUES ('6000101', '6000104', '6000104-6000101', @today);
INSERT INTO TALVRDB.L009 (CUSCDE) VALUES ('6000278');

-- Upload layout of the seller (user-defined) with a few mapped fields.
INSERT INTO TALVRDB.B117 (DEVCDE, DEVSLN, LAYNME, SHPCDE, TYPE01, PGAROO, FRTOUT) VALUES ('6000101', 1, '기본양식', '', 'A', '', 'Y');
INSERT INTO TALVRDB.B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES
  ('6000101', 1, '11', 'A', '주문번호'), ('6000101', 1, '01', 'B', '수취인'), ('6000101', 1, '05', 'C', '전화번호'),
  ('6000101', 1, '03', 'D', '주소'), ('6000101', 1, '22', 'E', '상품명'), ('6000101', 1, '12', 'F', '수량');
INSERT INTO TALVRDB.B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES
  ('6000101', 1, 1, 'A', '주문번호'), ('6000101', 1, 2, 'B', '수취인'), ('6000101', 1, 3, 'C', '전화번호'),
  ('6000101', 1, 4, 'D', '주소'), ('6000101', 1, 5, 'E', '상품명'), ('6000101', 1, 6, 'F', '수량');
INSERT INTO TALVRDB.J117 (CUSCDE, CUSSLN, PANCDE, SHPSLN, LAYNME) VALUES ('6000101', 1, '6000101', 1, '기본양식');

-- Drivers of the carriers and guides of the travel agency (kind "05" codes).
INSERT INTO TALVRDB.T101 (DEVCDE, BASCDE, KORNME, MODTEL, CARNUM, SEMAIL, STRDAT, ENDDAT, ENTTME, DANCHK) VALUES
  ('6000278', '1000001', '김기사', '01077770001', '12가3401', 'd1@example.com', @today, '', @now, 'Y'),
  ('6000278', '1000002', '이기사', '01077770002', '12가3402', 'd2@example.com', @today, '', @now, 'N'),
  ('6000278', '1000003', '박기사', '01077770003', '12가3403', 'd3@example.com', @today, '', @now, 'N'),
  ('6000278', '1000004', '최기사', '01077770004', '12가3404', 'd4@example.com', @today, '', @now, 'Y'),
  ('6000103', '1000005', '정기사', '01077770005', '34나5605', 'd5@example.com', @today, '', @now, 'N'),
  ('6000278', '1000006', '한퇴사', '01077770006', '12가3406', '', '20240101', '20250630', @now, 'N'),
  ('6000109', '1000007', '오가이드', '01077770007', '', 'g1@example.com', @today, '', @now, 'N'),
  ('6000109', '1000008', '서가이드', '01077770008', '', 'g2@example.com', @today, '', @now, 'N');
-- Stores only for the second carrier: a carrier with stores has its lines assigned by store,
-- the demo carrier's by their address zone.
INSERT INTO TALVRDB.J713 (CUSCDE, JUMCDE, JUMNME, BAESAB) VALUES
  ('6000103', 'S01', '송도점', '1000005'), ('6000103', 'S02', '연수점', '1000005');

-- Items of the seller delivered by the carrier, and the mall's item-code map.
INSERT INTO TALVRDB.E101 (WONCUS, ITMCDE, ITMLST, CUSCDE, ITBCDE, ITMBUL, PRDAMT, SUNAMT, CHKAMT) VALUES
  ('6000101', 'IT001', '양문형 냉장고 800L', '6000278', 'C-IT001', '냉장고(대형)', 1890000, 15000, 0),
  ('6000101', 'IT002', '드럼 세탁기 21kg', '6000278', 'C-IT002', '세탁기(대형)', 1290000, 12000, 0),
  ('6000101', 'IT003', '벽걸이 에어컨 9평', '6000278', 'C-IT003', '에어컨(설치)', 790000, 30000, 0),
  ('6000101', 'IT004', '65인치 TV', '6000278', 'C-IT004', 'TV(대형)', 1490000, 20000, 0),
  ('6000101', 'IT005', '전자레인지 23L', '6000278', 'C-IT005', '소형가전', 129000, 3000, 3000),
  ('6000101', 'IT006', '무선 청소기', '6000278', 'C-IT006', '소형가전', 399000, 3000, 0),
  ('6000101', 'IT007', '식기세척기 12인용', '6000103', 'B-IT007', '식기세척기(설치)', 990000, 25000, 0),
  ('6000101', 'IT008', '공기청정기', '6000103', 'B-IT008', '소형가전', 259000, 3000, 0);
INSERT INTO TALVRDB.E102 (SHPCDE, SHPICD, DANCDE, SHPITM, CUSCDE, CUSICD, DANCD2, ITMLST, GIOPT1) VALUES
  ('6000104', 'M-1001', 'A', '몰 냉장고 800L', '6000101', 'IT001', 'A', '양문형 냉장고 800L', '기본설치'),
  ('6000104', 'M-1002', 'A', '몰 세탁기 21kg', '6000101', 'IT002', 'A', '드럼 세탁기 21kg', '');

-- Delivery zones (the address key's short forms: short province, city, district), the zones of the seller and of the carrier's drivers.
INSERT INTO TALVRDB.J901 (CODKEY, ZIPADD) VALUES
  ('Z01', '서울 강남구'), ('Z02', '서울 서초구'), ('Z03', '서울 송파구'), ('Z04', '서울 중구'),
  ('Z05', '경기 성남시 분당구'), ('Z06', '경기 수원시 영통구'), ('Z07', '인천 연수구'), ('Z08', '경기 고양시 일산동구'),
  ('Z09', '부산 해운대구'), ('Z10', '대전 유성구');
INSERT INTO TALVRDB.J711 (PANCDE, ZIPCDE, DEVCDE, JNGRAT)
  SELECT '6000101', CODKEY, IF(CODKEY IN ('Z07', 'Z09', 'Z10'), '6000103', '6000278'), 3.5 FROM TALVRDB.J901;
INSERT INTO TALVRDB.J712 (DEVCDE, ZIPCDE, BAESAB, JNGRAT)
  SELECT '6000278', CODKEY, ELT(1 + MOD(CAST(RIGHT(CODKEY, 2) AS UNSIGNED), 4), '1000001', '1000002', '1000003', '1000004'), 2.25
    FROM TALVRDB.J901 WHERE CODKEY NOT IN ('Z07', 'Z09', 'Z10');
INSERT INTO TALVRDB.J802 (DOONME, GUNNM1, GUNNM2) VALUES ('경기', '성남시', '분당구'), ('경기', '수원시', '영통구'), ('경기', '고양시', '일산동구');
INSERT INTO TALVRDB.J701 (ZIPCDE, ZIPADD, BUNJI1, DONGNM) VALUES
  ('06236', '서울특별시 강남구 역삼동', '1-100', '역삼동'), ('13494', '경기도 성남시 분당구 삼평동', '600-700', '삼평동'),
  ('21984', '인천광역시 연수구 송도동', '1-50', '송도동'), ('04524', '서울특별시 중구 태평로1가', '1-80', '태평로1가');
INSERT INTO TALVRDB.J704 (ZIPCDE, CODE02) VALUES ('06236', 'A1'), ('13494', 'B2'), ('21984', 'C3');
INSERT INTO TALVRDB.J705 (ZIPCDE, JNGGBN) VALUES ('21984', 'J');
INSERT INTO TALVRDB.J707 (ZIPCDE, GIINME) VALUES ('13494', '경기남부');

-- The receivers' addresses of each zone, written out as customers write them.
CREATE TEMPORARY TABLE TALVRDB.demo_zone_address (ZONE INT PRIMARY KEY, LONGADD VARCHAR(100));
INSERT INTO TALVRDB.demo_zone_address VALUES
  (1, '서울특별시 강남구'), (2, '서울특별시 서초구'), (3, '서울특별시 송파구'), (4, '서울특별시 중구'),
  (5, '경기도 성남시 분당구'), (6, '경기도 수원시 영통구'), (7, '인천광역시 연수구'), (8, '경기도 고양시 일산동구'),
  (9, '부산광역시 해운대구'), (10, '대전광역시 유성구');

-- Shipment lines: 300 labels over the last 30 days in every state; every other line is a
-- parcel line, except in zone Z01, whose lines are installation lines (classified by zone).
-- States: 0 registered, 1 received, 2 out for delivery, 3 delivered,
-- 4 cancelled, 5 regional loading, 6 return picked up.
SET @lines = 300;
CALL TALVRDB.gm_LastSongJangNumber('01', @lines, @lab, @labfix, @labkind);
CALL TALVRDB.gm_LastSongJangNumber('77', @lines, @mat, @matfix, @matkind);
CREATE TEMPORARY TABLE TALVRDB.demo_line AS
  SELECT seq AS N,
         CONCAT(@labfix, LPAD(@lab + seq - 1, 9, '0')) AS BACODE,
         CONCAT(@matfix, LPAD(@mat + seq - 1, 9, '0'), '153') AS MATCDE,
         CONCAT('DEMO', DATE_FORMAT(CURDATE() - INTERVAL MOD(seq, 30) DAY, '%y%m%d'), '-', LPAD(seq, 4, '0')) AS ORDCDE,
         CURDATE() - INTERVAL MOD(seq, 30) DAY AS DAY,
         MOD(seq, 7) AS STATE,
         1 + MOD(seq, 8) AS ITEM,
         1 + MOD(seq, 10) AS ZONE,
         IF(MOD(seq, 10) IN (6, 8, 9), '6000103', '6000278') AS DEVCDE,
         IF(MOD(seq, 10) IN (6, 8, 9), '1000005', ELT(1 + MOD(seq, 4), '1000001', '1000002', '1000003', '1000004')) AS DRIVER
    FROM TALVRDB.seq_1_to_300;

INSERT INTO TALVRDB.L222 (BACODE, ADDDAT, DEVCDE, DEVSLN, ADMCHH, ADMSER, ORDCDE, SHPCDE, ORDQTY, ORDAMT, ITMLST, ITMOPT,
                          MEMNME, OWNZIP, OWNADD, OWNAD1, OWNAD2, OWNTEL, MODTEL, ADMEMO, ENTCDE, WIPGBN, PIKCHK, MATCDE,
                          ORDNME, ENTTME, BOXQTY, BAEGBN, SUNAMT, CHKAMT, PRDAMT, YEADAT, PANCDE, MAKCDE, CUSCDE, JUUHAK,
                          JUUNME, JUUTEL, BRDNME, PRDBAK, BAECDE, DCHDAT, MAKNME, PANNME, JNGRAT)
  SELECT D.BACODE, DATE_FORMAT(D.DAY, '%Y%m%d'), D.DEVCDE, 1, 1, D.N, D.ORDCDE,
         IF(MOD(D.N, 3) = 0, '6000104', ''), 1 + MOD(D.N, 2), E.PRDAMT,
         E.ITMLST, IF(MOD(D.N, 2) = 0, '기본설치', ''),
         ELT(1 + MOD(D.N, 10), '김민수', '이서연', '박지훈', '최예은', '정도윤', '강하은', '조민준', '윤서윤', '장현우', '임지아'),
         ELT(D.ZONE, '06236', '06500', '05500', '04524', '13494', '16677', '21984', '10401', '48058', '34141'),
         CONCAT(A.LONGADD, ' 데모로 ', D.N, ' ', 100 + MOD(D.N, 20), '호'), CONCAT(A.LONGADD, ' 데모로 ', D.N),
         CONCAT(100 + MOD(D.N, 20), '호'),
         CONCAT('010', LPAD(MOD(D.N * 7919, 100000000), 8, '0')), CONCAT('010', LPAD(MOD(D.N * 7919, 100000000), 8, '0')),
         IF(MOD(D.N, 4) = 0, '부재시 경비실에 맡겨 주세요', ''), '6000101',
         IF(MOD(D.N, 7) = 6, '1', '3'), IF(MOD(D.N, 7) = 6, '2', '1'), D.MATCDE,
         IF(MOD(D.N, 3) = 0, '데모몰', '데모판매'),
         CONCAT(DATE_FORMAT(D.DAY, '%Y%m%d'), ' 09:', LPAD(MOD(D.N, 60), 2, '0'), ':00'),
         1, IF(MOD(D.N, 2) = 0 AND MOD(D.N, 10) <> 0, '1', ''), E.SUNAMT, E.CHKAMT, E.PRDAMT,
         DATE_FORMAT(D.DAY + INTERVAL 2 DAY, '%Y%m%d'), '6000101', IF(MOD(D.N, 5) = 0, '6000105', ''), '6000101',
         DATE_FORMAT(D.DAY, '%Y%m%d'),
         ELT(1 + MOD(D.N, 5), '김주문', '이주문', '박주문', '최주문', '정주문'), '0212345678', '데모브랜드', E.PRDAMT,
         IF(D.STATE = 3, '01', ''),
         IF(D.STATE IN (2, 3), DATE_FORMAT(LEAST(D.DAY + INTERVAL 1 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(MOD(D.N, 5) = 0, '데모제조', ''), '데모판매', 3.5
    FROM TALVRDB.demo_line D
    JOIN TALVRDB.E101 E ON E.WONCUS = '6000101' AND E.ITMCDE = CONCAT('IT00', D.ITEM)
    JOIN TALVRDB.demo_zone_address A ON A.ZONE = D.ZONE;

INSERT INTO TALVRDB.L222_ITMB (BACODE, ITMBUL)
  SELECT D.BACODE, E.ITMBUL FROM TALVRDB.demo_line D
    JOIN TALVRDB.E101 E ON E.WONCUS = '6000101' AND E.ITMCDE = CONCAT('IT00', D.ITEM);

-- History: the events each state has been through, one day apart at most up to today.
CREATE TEMPORARY TABLE TALVRDB.demo_event (STATE INT, SLN INT, JNGNUM VARCHAR(2), JNGCDE VARCHAR(20));
INSERT INTO TALVRDB.demo_event VALUES
  (1, 1, '05', '입고'),
  (2, 1, '05', '입고'), (2, 2, '18', '배송출발'),
  (3, 1, '05', '입고'), (3, 2, '18', '배송출발'), (3, 3, '19', '배송완료'),
  (4, 1, '05', '입고'), (4, 2, '21', '주문취소'),
  (5, 1, '05', '입고'), (5, 2, '06', '지방상차'), (5, 3, '10', '지방하차'),
  (6, 1, '61', '집하출발'), (6, 2, '62', '회수완료');
INSERT INTO TALVRDB.L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, POSTSA, POSTTE,
                          REVMAN, SABUNN, NOOCDE, MIINUM)
  SELECT D.ORDCDE, D.MATCDE, V.SLN, D.BACODE, V.JNGNUM, V.JNGCDE,
         DATE_FORMAT(LEAST(D.DAY + INTERVAL (V.SLN - 1) DAY, CURDATE()), '%Y%m%d'),
         CONCAT(LPAD(8 + V.SLN, 2, '0'), LPAD(MOD(D.N, 60), 2, '0')),
         IF(D.DEVCDE = '6000103', '판매배송', '데모배송'),
         IF(V.JNGNUM IN ('18', '19'), T.KORNME, '스캔입력'),
         IF(V.JNGNUM IN ('18', '19'), T.MODTEL, '스캔입력'),
         IF(V.JNGNUM = '18', DATE_FORMAT(LEAST(D.DAY + INTERVAL 1 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(V.JNGNUM IN ('21', '61', '62'), D.DEVCDE, ''),
         IF(V.JNGNUM = '21', '01', ''), IF(V.JNGNUM = '21', '07', '')
    FROM TALVRDB.demo_line D
    JOIN TALVRDB.demo_event V ON V.STATE = D.STATE
    JOIN TALVRDB.T101 T ON T.BASCDE = D.DRIVER;

-- The last history row of every line, as the status boards join it.
UPDATE TALVRDB.L222 A
  JOIN (SELECT ORDCDE, MATCDE, MAX(ORDSLN) AS LAST FROM TALVRDB.L117 GROUP BY ORDCDE, MATCDE) H
    ON H.ORDCDE = A.ORDCDE AND H.MATCDE = A.MATCDE
   SET A.CODAMT = H.LAST;

INSERT INTO TALVRDB.L333 (ORDCDE, MATCDE, BACODE, DCJDAT, IPPDAT, WIICHL, DCHDAT, BAEDAT, BAETIM, BAESAB, SABUNN,
                          BAECDE, MIICDE, MIIDAT, NOOCDE, SOOYOO)
  SELECT D.ORDCDE, D.MATCDE, D.BACODE, DATE_FORMAT(D.DAY + INTERVAL 2 DAY, '%Y%m%d'),
         IF(D.STATE IN (1, 2, 3, 4, 5), DATE_FORMAT(D.DAY, '%Y%m%d'), ''),
         IF(D.STATE = 5, DATE_FORMAT(LEAST(D.DAY + INTERVAL 1 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(D.STATE IN (2, 3), DATE_FORMAT(LEAST(D.DAY + INTERVAL 1 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(D.STATE IN (3, 6), DATE_FORMAT(LEAST(D.DAY + INTERVAL 2 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(D.STATE IN (3, 6), CONCAT('1', LPAD(MOD(D.N, 60), 2, '0'), '0'), ''),
         IF(D.STATE IN (2, 3, 6), D.DRIVER, ''), IF(D.STATE IN (4, 6), D.DEVCDE, ''),
         CASE D.STATE WHEN 3 THEN '01' WHEN 4 THEN '02' WHEN 6 THEN '20' ELSE '' END,
         IF(D.STATE = 4, '07', ''), IF(D.STATE = 4, DATE_FORMAT(LEAST(D.DAY + INTERVAL 1 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(D.STATE = 4, '01', ''), IF(D.STATE = 3, MOD(D.N, 3), 0)
    FROM TALVRDB.demo_line D;

INSERT INTO TALVRDB.L111_JOBS (BACODE, ORDCNL, ORCDAT, HPYCAL, HPYCNT, STATRD, GIOPT1, GIOPT2, BOXSTR)
  SELECT D.BACODE, IF(D.STATE = 4, 'Y', 'N'),
         IF(D.STATE = 4, DATE_FORMAT(LEAST(D.DAY + INTERVAL 1 DAY, CURDATE()), '%Y%m%d'), ''),
         IF(MOD(D.N, 6) = 0, 'Y', 'N'), IF(MOD(D.N, 11) = 0, 1, 0),
         IF(D.STATE = 4, '1', IF(D.STATE = 3, '2', '-1')),
         IF(MOD(D.N, 2) = 0, '기본설치', ''), ELT(1 + MOD(D.N, 3), '화이트', '실버', '블랙'), '1-1'
    FROM TALVRDB.demo_line D;

INSERT INTO TALVRDB.L222_MALL (BACODE, CHLSNO, VENCDE, VENNME)
  SELECT D.BACODE, CONCAT('MALL', LPAD(D.N, 6, '0')), '6000101', '데모판매'
    FROM TALVRDB.demo_line D WHERE MOD(D.N, 3) = 0;

INSERT INTO TALVRDB.L114 (BACODE, SLINEE, ORDCDE, SABUNN, SABUN2, KORNME, CSSDAT, CSSTIM, BAEGBN, CUSRMK, RESRMK, CSSGBN, CSSCDE, TYPCHK)
  SELECT D.BACODE, 1, D.ORDCDE, '6000101', 'tvseller', '데모판매 관리자', DATE_FORMAT(D.DAY, '%Y%m%d'), '10:30', '1',
         '배송 일정 문의', IF(MOD(D.N, 20) = 0, '일정 안내 완료', ''), IF(MOD(D.N, 20) = 0, '2', '1'), '11', 'Y'
    FROM TALVRDB.demo_line D WHERE MOD(D.N, 10) = 0;
INSERT INTO TALVRDB.L222_MEMO (BACODE, ADDDAT, SABUNN, MYMEMO)
  SELECT D.BACODE, @today, '6000101', '고객 요청: 오후 배송' FROM TALVRDB.demo_line D WHERE MOD(D.N, 25) = 0;
INSERT INTO TALVRDB.L222_IMG2 (MATCDE, BACODE, SERGBN, BASE64, MSGTXT, SCNDAT, SCNTIM, BAESAB)
  SELECT D.MATCDE, D.BACODE, '2', '', '문 앞에 두었습니다', DATE_FORMAT(LEAST(D.DAY + INTERVAL 2 DAY, CURDATE()), '%Y%m%d'), '1500', D.DRIVER
    FROM TALVRDB.demo_line D WHERE D.STATE = 3 AND MOD(D.N, 2) = 1;
-- Delivery photos (Base64 JPEGs) of the first two delivered lines, for the photo sheet.
INSERT INTO TALVRDB.L222_IMG2 (MATCDE, BACODE, SERGBN, BASE64, MSGTXT, SCNDAT, SCNTIM, BAESAB)
  SELECT D.MATCDE, D.BACODE, '1', P.B64, '', DATE_FORMAT(LEAST(D.DAY + INTERVAL 2 DAY, CURDATE()), '%Y%m%d'), '1500', D.DRIVER
    FROM (SELECT * FROM TALVRDB.demo_line WHERE STATE = 3 ORDER BY N LIMIT 2) D
    JOIN (SELECT 1 AS K, '/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAoHBwgHBgoICAgLCgoLDhgQDg0NDh0VFhEYIx8lJCIfIiEmKzcvJik0KSEiMEExNDk7Pj4+JS5ESUM8SDc9Pjv/2wBDAQoLCw4NDhwQEBw7KCIoOzs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozv/wAARCABIAGADASIAAhEBAxEB/8QAFgABAQEAAAAAAAAAAAAAAAAAAAQF/8QAFhABAQEAAAAAAAAAAAAAAAAAABNh/8QAGAEBAQEBAQAAAAAAAAAAAAAAAAQDBQb/xAAYEQEBAQEBAAAAAAAAAAAAAAAAEhMBEf/aAAwDAQACEQMRAD8A0Jk1UybhS9zolmTVTJkmiWZNVMmSaJZk1UyZJolmTVTJkmiWZNVMmSaKpk1cybeUOiSZNXMmSaJJk1cyZJokmTVzJkmiSZNXMmSaJJk1cyZJoqnhPFUyaiUOiWeE8VTJkmiWeE8VTJkmiWeE8VTJkmiWeE8VTJkmiWeE8VTJkmiqeE8VTJt5QaJZ4TxVMmSaJZ4TxVMmSaJZ4TxVMmSaJZ4TxVMmSaJZ4TxVMmSaKpkwbeI66TJgeFdJkwPCukyYHhXSZMDwrpMmB4V1/9k=' AS B64 UNION ALL SELECT 2, '/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAoHBwgHBgoICAgLCgoLDhgQDg0NDh0VFhEYIx8lJCIfIiEmKzcvJik0KSEiMEExNDk7Pj4+JS5ESUM8SDc9Pjv/2wBDAQoLCw4NDhwQEBw7KCIoOzs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozv/wAARCABIAGADASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAT/xAAWEAEBAQAAAAAAAAAAAAAAAAAAE2H/xAAZAQEAAwEBAAAAAAAAAAAAAAAAAgMEAQX/xAAWEQEBAQAAAAAAAAAAAAAAAAAAEhH/2gAMAwEAAhEDEQA/AI4kVsSKh4MookVsSISiiRWxIhKKJFbEiEookVsSISiiRWxIhK6JFbLCWO4vlFEitlhLDCUUSK2WEsMJRRIrZYSwwlFEitlhLDCUUSK2WEsMJXSwli2RJJolFLCWLZEglFLCWLZEglFLCWLZEglFLCWLZEglFLCWLZEgldLCWLY4RxJolFLCWLY4RwJRSwli2OEcCUUsJYtjhHAlFLCWLY4RwJRSwli2OEcCV0SIJLsIkQDCJEAwiRAMIkQDCJEAx//Z' UNION ALL SELECT 3, '/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAoHBwgHBgoICAgLCgoLDhgQDg0NDh0VFhEYIx8lJCIfIiEmKzcvJik0KSEiMEExNDk7Pj4+JS5ESUM8SDc9Pjv/2wBDAQoLCw4NDhwQEBw7KCIoOzs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozv/wAARCABIAGADASIAAhEBAxEB/8QAFgABAQEAAAAAAAAAAAAAAAAAAAQC/8QAFhABAQEAAAAAAAAAAAAAAAAAABNh/8QAFgEBAQEAAAAAAAAAAAAAAAAAAAMF/8QAFhEBAQEAAAAAAAAAAAAAAAAAABIR/9oADAMBAAIRAxEAPwDEiS2RJs0x5RSJLZEiiUUiS2RIolFIktkSKJRSJLZEiiUUiS2RIolZLCWLJEkaWlHLCWLJEiiUcsJYskSKJRywliyRIolHLCWLJEiiUcsJYskSKJWywliyRJGlpRywliyRIolHLCWLJEiiUcsJYskSKJRywliyRIolHLCWLJEiiVkiS2WEsQpaUUiS2WEsKJRSJLZYSwolFIktlhLCiUUiS2WEsKJRSJLZYSwolZIkCWq4SJAaYSJAaYSJAaYSJAaYSJAaY//Z') P
   ORDER BY D.N, P.K;
INSERT INTO TALVRDB.P111 (BACODE, CUSCDE, FRMT02, FRMQ02)
  SELECT D.BACODE, D.DEVCDE, 'Y', 1 FROM TALVRDB.demo_line D WHERE D.STATE IN (2, 3);
INSERT INTO TALVRDB.L111_JNG (BACODE, SABUNN)
  SELECT D.BACODE, 'tvcarrier' FROM TALVRDB.demo_line D WHERE D.STATE = 3 AND MOD(D.N, 4) = 3;

-- Received orders waiting for release, with their item lines.
INSERT INTO TALVRDB.L111 (ORDCDE, ADDDAT, PIKCHK, MEMNME, CUSCDE, CUSSLN, GIPDAT, PANCDE, SHPSLN, ADMCHH, ADMSER, BACODE,
                          SHPCDE, DEVCDE, WIPGBN, ITMLST, ORDQTY, ORDAMT, OWNZIP, OWNADD, OWNAD1, OWNAD2, OWNTEL, MODTEL,
                          ORDSER, ORDNME, SNDNME, SNDADD, SNDTEL)
  SELECT CONCAT('RCV', @today, '-', LPAD(seq, 3, '0')), @today, IF(seq <= 18, '1', '4'),
         ELT(1 + MOD(seq, 5), '김수령', '이수령', '박수령', '최수령', '정수령'), '6000101', 1, @today, '6000101', 1, 1, seq,
         '', '6000104', '6000278', '3', '드럼 세탁기 21kg', 1, 1290000, '13494', '경기도 성남시 분당구 삼평동 데모로 1',
         '경기도 성남시 분당구 삼평동', '데모로 1', '0312345678', '01099990000', seq, '데모몰', '데모판매',
         '서울특별시 중구 세종대로 1', '0212340001'
    FROM TALVRDB.seq_1_to_20;
INSERT INTO TALVRDB.L109 (CUSCDE, ADDDAT, ADMCHH, ADMSER, ADMSLN, ITMLST, ITMOPT, ORDQTY, ORDAMT)
  SELECT '6000101', @today, 1, seq, 1, '드럼 세탁기 21kg', '', 1, 1290000 FROM TALVRDB.seq_1_to_20;
INSERT INTO TALVRDB.L135 (DUNCDE, SCNDAT, PUMGBN) VALUES (CONCAT('RCV', @today, '-019'), @today, '03');

-- Travel order lines on the intangible-goods board: consignor the travel
-- agency, consignee the land operator, one line per progress text
-- (1, 9 completed; 2 cancellation confirmed; 3 waiting; 4 confirmed;
-- 5 long unprocessed; 6 pushed to the mall; 7, 10 received; 8 unpaid).
SET @travel = 10;
CALL TALVRDB.gm_LastSongJangNumber('01', @travel, @tlab, @tlabfix, @tlabkind);
CREATE TEMPORARY TABLE TALVRDB.demo_travel AS
  SELECT seq AS N,
         CONCAT(@tlabfix, LPAD(@tlab + seq - 1, 9, '0')) AS BACODE,
         CONCAT('TOUR', @today, '-', LPAD(seq, 2, '0')) AS ORDCDE,
         CONCAT('TM', @today, LPAD(seq, 3, '0')) AS MATCDE,
         CURDATE() - INTERVAL ELT(seq, 3, 2, 4, 1, 10, 1, 0, 2, 5, 0) DAY AS DAY
    FROM TALVRDB.seq_1_to_10;
INSERT INTO TALVRDB.L222 (BACODE, ADDDAT, DEVCDE, DEVSLN, ADMCHH, ADMSER, ORDCDE, ORDQTY, ORDAMT, ITMLST, MEMNME, OWNADD,
                          OWNTEL, MODTEL, ADMEMO, ENTCDE, WIPGBN, PIKCHK, MATCDE, ORDNME, ENTTME, BOXQTY, YEADAT,
                          PANCDE, CUSCDE, JUUHAK, JUUNME, PANNME, CODAMT)
  SELECT T.BACODE, DATE_FORMAT(T.DAY, '%Y%m%d'), '6000110', 1, 1, T.N, T.ORDCDE, 2, IF(T.N = 8, 0, 450000),
         ELT(1 + MOD(T.N, 3), '제주 2박3일', '부산 1박2일', '강릉 당일여행'),
         ELT(T.N, '김여행', '이여행', '박여행', '최여행', '정여행', '강여행', '조여행', '윤여행', '장', '임여행'),
         CONCAT('서울특별시 종로구 여행로 ', T.N, ' ', 100 + T.N, '호'),
         CONCAT('010', LPAD(MOD(T.N * 4931, 100000000), 8, '0')), IF(MOD(T.N, 3) = 0, '', CONCAT('0212', LPAD(T.N, 6, '0'))),
         IF(T.N = 4, '현지 가이드 배정', ''), '6000109', '1', '1', T.MATCDE, '데모여행',
         CONCAT(DATE_FORMAT(T.DAY, '%Y%m%d'), ' 10:', LPAD(T.N, 2, '0'), ':00'), 1,
         DATE_FORMAT(CURDATE() + INTERVAL 10 DAY, '%Y%m%d'), '6000109', '6000109', DATE_FORMAT(T.DAY, '%Y%m%d'),
         '장여행', '데모여행', 1
    FROM TALVRDB.demo_travel T;
INSERT INTO TALVRDB.L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, POSTSA, POSTTE)
  SELECT T.ORDCDE, T.MATCDE, 1, T.BACODE, '05', '입고', DATE_FORMAT(T.DAY, '%Y%m%d'), '1000', '데모랜드', '스캔입력', '스캔입력'
    FROM TALVRDB.demo_travel T;
INSERT INTO TALVRDB.L333 (ORDCDE, MATCDE, BACODE, BAEDAT, BAETIM)
  SELECT T.ORDCDE, T.MATCDE, T.BACODE, IF(T.N IN (1, 9), DATE_FORMAT(T.DAY + INTERVAL 1 DAY, '%Y%m%d'), ''),
         IF(T.N IN (1, 9), '1800', '')
    FROM TALVRDB.demo_travel T;
INSERT INTO TALVRDB.L111_JOBS (BACODE, ORDCNL, ORCDAT, ORCDA2, STATRD, SONBAL, PRDCDE)
  SELECT T.BACODE, IF(T.N IN (2, 3), 'Y', 'N'), IF(T.N IN (2, 3), DATE_FORMAT(T.DAY + INTERVAL 1 DAY, '%Y%m%d'), ''),
         IF(T.N = 2, DATE_FORMAT(T.DAY + INTERVAL 1 DAY, '%Y%m%d'), ''),
         CASE WHEN T.N IN (1, 9) THEN '2' WHEN T.N IN (2, 3) THEN '1' WHEN T.N = 4 THEN '0' ELSE '-1' END,
         IF(T.N = 6, 'Y', 'N'), 'TR01'
    FROM TALVRDB.demo_travel T;
DROP TEMPORARY TABLE TALVRDB.demo_travel;

-- Intangible (travel) order lines of the travel agency.
INSERT INTO TALVRDB.L223 (ORDCDE, ORDSER, ORJDAT, ITMCDE, ITMLST, ORDQTY, DANCDE, DANITM, PANAMT, ORDNME, ORDDDD, ORDTEG,
                          ORDTEL, CSTNME, CSTHDD, CSTHDG, CSTMOD, HUPCUS, HUPNME, HPYTUS, ORDSTS, INNOCHK)
  SELECT CONCAT('TRV', @today, '-', seq), 1, CONCAT(@today, ' 1000'), 'TR01', '제주 2박3일', 2, 'TR01-A', '성인', 450000,
         '여행고객', '02', '123', '4567', '여행고객', '010', '1234', LPAD(seq, 4, '0'), '6000109', '데모여행',
         IF(seq = 1, '300', ''), '-1', 'N'
    FROM TALVRDB.seq_1_to_5;

-- The waybill-number block of the courier code of J-110, manual CS receipts,
-- and a few usage-log rows for the activity viewer.
INSERT INTO TALVRDB.J110 (TAKCDE, FIXNUM, FRMNUM, TOONUM, CURNUM, USECHK, NXTNUM, NXTFRM, NXTTOO)
  VALUES ('01', 5, 1, 999999, 0, 'Y', 6, 1, 999999);
INSERT INTO TALVRDB.L115 (CUSCDE, ADDDAT, ATOSLN, PANNME, DEVNME, GIIYUK, GUUBUN, BALDAT, MEMNME, OWNADD, OWNTEL,
                          MODTEL, ITMLST, REQTXT, CHURII, CHRDAT, BASNME, JUPNME, CHKAMT)
  SELECT '6000101', @today, seq, '데모판매', '데모배송', '서울', IF(seq = 1, 'CS', 'AS'), @today,
         ELT(seq, '김접수', '이접수'), '서울특별시 강남구 역삼동 데모로 1', '0212345678', '01012345678',
         '양문형 냉장고 800L', ELT(seq, '도어 소음', '냉기 약함'), '', '', '김기사', 'tvseller', 0
    FROM TALVRDB.seq_1_to_2;
INSERT INTO TALVRDB.ERRLOG (LOGTIM, SVRIPP, CURLOG, DNSIPP) VALUES
  (DATE_FORMAT(NOW() - INTERVAL 1 DAY, '%Y%m%d%H%i%s'), 'tvsuper', 'LOGIN', '127.0.0.1'),
  (DATE_FORMAT(NOW() - INTERVAL 1 DAY, '%Y%m%d%H%i%s'), 'tvsuper', '전체배송 상황조회', '127.0.0.1'),
  (DATE_FORMAT(NOW() - INTERVAL 2 HOUR, '%Y%m%d%H%i%s'), 'tvseller', 'LOGIN', '127.0.0.1'),
  (DATE_FORMAT(NOW() - INTERVAL 2 HOUR, '%Y%m%d%H%i%s'), 'tvseller', '판매자전체배송상황조회', '127.0.0.1');

-- Start-up notes and a notice.
INSERT INTO TALVRDB.J114 (VERNUM, VMTEXT) VALUES (1.0, '데모 설치: 모든 화면을 시험해 볼 수 있습니다.')
  ON DUPLICATE KEY UPDATE VMTEXT = VALUES(VMTEXT);
INSERT INTO TALVRDB.J115 (VERNUM, VMTEXT) VALUES (1.0, '데모 데이터가 들어 있는 시험 서버입니다.')
  ON DUPLICATE KEY UPDATE VMTEXT = VALUES(VMTEXT);
INSERT INTO TALVRDB.S105 (BBSSER, SABUNN, USRTTL, CONTXT, ADFILE, REGDAT, SCHCNT, BIZSAB)
  SELECT COALESCE(MAX(BBSSER), 0) + 1, 'tvsuper', '데모 서버 안내', '데모 사용자와 데이터로 채워진 서버입니다.', '', @today, 0, ''
    FROM TALVRDB.S105;
INSERT INTO TALVRDB.G114 (SLINEE, USERID, STATCD, WOKDAT, ENTNME, KORNME)
  SELECT COALESCE(MAX(SLINEE), 0) + 1, 'tvmanager', '1', @today, 'tvsuper', '운영 관리자' FROM TALVRDB.G114;

-- After-service masters of the customer 6000278 and a few tickets and stock rows.
INSERT INTO TALVR_AS_DB.AS04 (CUSCDE, JOBCDE, CDEKEY, JOBNME, CDENME, NUMRFD) VALUES
  ('6000278', 'A-S01', 'A-S00', '코드종류', '부품종류', 0), ('6000278', 'A-S01', 'A-S11', '코드종류', '접수상태', 0),
  ('6000278', 'A-S01', 'A-S16', '코드종류', '작업구분', 0), ('6000278', 'A-S01', 'A-S27', '코드종류', '공임', 0),
  ('6000278', 'A-S01', 'A-S32', '코드종류', '수리코드', 0), ('6000278', 'A-S01', 'A-S34', '코드종류', '브랜드', 0),
  ('6000278', 'A-S01', 'A-S35', '코드종류', 'PD구분', 0), ('6000278', 'A-S01', 'A-S99', '코드종류', '재고시작일', 0),
  ('6000278', 'A-S00', '01', '부품종류', '기구부품', 0), ('6000278', 'A-S00', '02', '부품종류', '전장부품', 0),
  ('6000278', 'A-S11', '10', '접수상태', '접수', 0), ('6000278', 'A-S11', '20', '접수상태', '수리중', 0),
  ('6000278', 'A-S11', '25', '접수상태', '교환대기', 0), ('6000278', 'A-S11', '27', '접수상태', '교환진행', 0),
  ('6000278', 'A-S11', '30', '접수상태', '수리완료', 0), ('6000278', 'A-S11', '40', '접수상태', '출고', 0),
  ('6000278', 'A-S11', '41', '접수상태', '교환완료', 0), ('6000278', 'A-S11', '42', '접수상태', '교환취소', 0),
  ('6000278', 'A-S11', '44', '접수상태', '접수취소', 0),
  ('6000278', 'A-S16', '11', '작업구분', '방문수리', 0), ('6000278', 'A-S16', '12', '작업구분', '입고수리', 0),
  ('6000278', 'A-S16', '13', '작업구분', '설치', 0), ('6000278', 'A-S16', '14', '작업구분', '회수', 0),
  ('6000278', 'A-S27', '01', '공임', '기본공임', 15000), ('6000278', 'A-S27', '02', '공임', '고급공임', 30000),
  ('6000278', 'A-S32', 'A01', '수리코드', '부품교체', 0), ('6000278', 'A-S32', 'T01', '수리코드', '제품교환', 0),
  ('6000278', 'A-S32', 'Q01', '수리코드', '환불', 0),
  ('6000278', 'A-S34', 'B1', '브랜드', '데모브랜드', 0), ('6000278', 'A-S35', 'P1', 'PD구분', '대형가전', 0),
  ('6000278', 'A-S99', DATE_FORMAT(MAKEDATE(YEAR(CURDATE()), 1), '%Y%m%d'), '재고시작일', '재고시작일', 0);
INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, BRNDCD, PD_GBN, PANAMT, GONAMT, STKGBN) VALUES
  ('6000278', 'AS-RF800', '양문형 냉장고 800L', 'B1', 'P1', 1890000, 1500000, 'Y'),
  ('6000278', 'AS-WM21', '드럼 세탁기 21kg', 'B1', 'P1', 1290000, 1000000, 'Y');
INSERT INTO TALVR_AS_DB.AS02 (CUSCDE, PARTCD, PARTGB, PARTNM, PARTAM) VALUES
  ('6000278', 'PT-DOOR', '01', '도어 가스켓', 35000), ('6000278', 'PT-PCB', '02', '메인 PCB', 120000);
INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME, DEVTEL) VALUES
  ('6000278', '6000278', '데모배송 AS센터', '0312340002'), ('6000278', '6000103', '판매배송 AS점', '0322340003');
INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, INPUSR, STACDE, YIGCDE, CUSTNM, CUSTTL, CUSTZP, CUSTAD, PRDCDE, AS_GBN, JOBGBN, CSFAIL)
  SELECT '6000278', @today, COALESCE((SELECT MAX(AS_SER) FROM TALVR_AS_DB.AS10 WHERE AS_DAT = @today), 0) + seq,
         'tvcarrier', ELT(seq, '10', '20', '30'), '6000278', ELT(seq, '김고객', '이고객', '박고객'), '010-1111-2222', '13494',
         '경기도 성남시 분당구 삼평동', ELT(seq, 'AS-RF800', 'AS-WM21', 'AS-RF800'), 'AS서비스', '11', '소음 발생'
    FROM TALVRDB.seq_1_to_3;
INSERT INTO TALVR_AS_DB.AS20 (CUSCDE, WIPDAT, WIPSER, PRDCDE, WIPQTY, FEEGBN, DEVCDE, REMARK) VALUES
  ('6000278', @today, 1, 'AS-RF800', 5, '0', '6000278', '초도 입고'), ('6000278', @today, 2, 'AS-WM21', 3, '1', '6000278', '');
INSERT INTO TALVR_AS_DB.AS21 (CUSCDE, OUTDAT, OUTSER, PRDCDE, OUTQTY, FEEGBN, DEVCDE, REMARK) VALUES
  ('6000278', @today, 1, 'AS-RF800', 1, '0', '6000278', '');
INSERT INTO TALVR_AS_DB.AS22 (CUSCDE, MOVDAT, MOVSER, PRDCDE, MOVQTY, FEEGBN, OUTDEV, WIPDEV, REMARK) VALUES
  ('6000278', @today, 1, 'AS-RF800', 1, '0', '6000278', '6000103', '');
INSERT INTO TALVR_AS_DB.AS30 (CUSCDE, SUBYER, PRDCDE, DEVCDE, STKQTY0, STKQTY1) VALUES
  ('6000278', YEAR(CURDATE()) - 1, 'AS-RF800', '6000278', 2, 0), ('6000278', YEAR(CURDATE()) - 1, 'AS-WM21', '6000278', 1, 1),
  ('6000278', YEAR(CURDATE()), 'AS-RF800', '6000278', 3, 1), ('6000278', YEAR(CURDATE()), 'AS-RF800', '6000103', 1, 0),
  ('6000278', YEAR(CURDATE()), 'AS-WM21', '6000278', 2, 2);

DROP TEMPORARY TABLE TALVRDB.demo_line;
DROP TEMPORARY TABLE TALVRDB.demo_event;
DROP TEMPORARY TABLE TALVRDB.demo_zone_address;
