-- Wrong passwords of the launcher's sign-in, counted per user id on the
-- server: five in a row lock the id (PASSCK), a right password starts the
-- count again. Kept here so that restarting the launcher does not reset it.
ALTER TABLE TALVRDB.L001 ADD COLUMN IF NOT EXISTS PASERR INT NOT NULL DEFAULT 0;
