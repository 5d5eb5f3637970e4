-- Halvaro database schema.
--
-- The loader chooses the database: this file only creates the tables and the
-- rows that every installation needs. Plain statements, each ended by a
-- semicolon at the end of its line and no semicolon anywhere else, so that the
-- mariadb client and the test fixtures can both run it.
--
-- Rules kept throughout:
--  * keys are whole numbers assigned by the server, read back with LAST_INSERT_ID()
--  * yes/no columns hold "J" or "N"
--  * no foreign-key constraints: a dangling lookup key must stay readable
--  * every non-key column is nullable or has a default, because new rows are
--    created by minimal inserts and completed by an update afterwards
--  * no new column names that clash across the tables the contact search
--    joins: its sort columns are written unqualified (INAKTIV, PLZ_ID,
--    POSITION and the link columns are shared as the design has them)

SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Settings store: values per user, and their defaults
-- ---------------------------------------------------------------------------

CREATE TABLE EINSTELLUNGEN (
    EINSTELLUNGEN_ID  INT AUTO_INCREMENT PRIMARY KEY,
    PC_NAME           VARCHAR(100) NULL DEFAULT "",
    MITARBEITER_ID    INT NULL,
    MODUL             VARCHAR(100) NULL,
    KEY1              VARCHAR(100) NULL,
    WERT              VARCHAR(255) NULL,
    BESCHREIBUNG      VARCHAR(255) NULL,
    INDEX IX_EINSTELLUNGEN_SCHLUESSEL (MITARBEITER_ID, MODUL, KEY1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE EINSTELLUNGEN_MASTER (
    EINSTELLUNGEN_MASTER_ID  INT AUTO_INCREMENT PRIMARY KEY,
    MODUL             VARCHAR(100) NULL,
    KEY1              VARCHAR(100) NULL,
    WERT              VARCHAR(255) NULL,
    BESCHREIBUNG      VARCHAR(255) NULL,
    KLONEN            VARCHAR(10) NULL,
    INDEX IX_EINSTELLUNGEN_MASTER_SCHLUESSEL (MODUL, KEY1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE EINSTELLUNGEN_FARBSCHEMA (
    EINSTELLUNGEN_FARBSCHEMA_ID  INT AUTO_INCREMENT PRIMARY KEY,
    PC_NAME           VARCHAR(100) NULL DEFAULT "",
    MITARBEITER_ID    INT NULL,
    MODUL             VARCHAR(100) NULL,
    KEY1              VARCHAR(100) NULL,
    WERT              VARCHAR(255) NULL,
    BESCHREIBUNG      VARCHAR(255) NULL,
    INDEX IX_EINSTELLUNGEN_FARBSCHEMA_SCHLUESSEL (MITARBEITER_ID, MODUL, KEY1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE EINSTELLUNGEN_FARBSCHEMA_MASTER (
    EINSTELLUNGEN_FARBSCHEMA_MASTER_ID  INT AUTO_INCREMENT PRIMARY KEY,
    MODUL             VARCHAR(100) NULL,
    KEY1              VARCHAR(100) NULL,
    WERT              VARCHAR(255) NULL,
    BESCHREIBUNG      VARCHAR(255) NULL,
    KLONEN            VARCHAR(10) NULL,
    INDEX IX_EINSTELLUNGEN_FARBSCHEMA_MASTER_SCHLUESSEL (MODUL, KEY1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Contact record: base data and the three kinds
-- ---------------------------------------------------------------------------

CREATE TABLE KONTAKTDATEN (
    KONTAKTDATEN_ID   INT AUTO_INCREMENT PRIMARY KEY,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    ANREDE_ID         INT NULL,
    TITEL_ID          INT NULL,
    GESCHLECHT_ID     INT NULL,
    FIRMA             VARCHAR(255) NULL,
    FIRMA_ZUSATZ      VARCHAR(255) NULL,
    VORNAME           VARCHAR(100) NULL,
    NACHNAME          VARCHAR(100) NULL,
    ABTEILUNG         VARCHAR(100) NULL,
    STRASSE1          VARCHAR(255) NULL,
    STRASSE2          VARCHAR(255) NULL,
    POSTFACH          VARCHAR(50) NULL,
    PLZ_ID            INT NULL,
    TEL_P             VARCHAR(50) NULL,
    FAX_P             VARCHAR(50) NULL,
    EMAIL_P           VARCHAR(255) NULL,
    TEL_G1            VARCHAR(50) NULL,
    TEL_G2            VARCHAR(50) NULL,
    FAX_G             VARCHAR(50) NULL,
    EMAIL_G           VARCHAR(255) NULL,
    HANDY             VARCHAR(50) NULL,
    INTERNET          VARCHAR(255) NULL,
    GEBURTSTAG        DATE NULL,
    ZIVILSTAND_ID     INT NULL,
    KONTOINHABER1     VARCHAR(255) NULL,
    KONTO1            VARCHAR(50) NULL,
    BANK1             VARCHAR(255) NULL,
    BLZ1              VARCHAR(20) NULL,
    IBAN1             VARCHAR(50) NULL,
    SWIFT1            VARCHAR(20) NULL,
    KONTOINHABER2     VARCHAR(255) NULL,
    KONTO2            VARCHAR(50) NULL,
    BANK2             VARCHAR(255) NULL,
    BLZ2              VARCHAR(20) NULL,
    IBAN2             VARCHAR(50) NULL,
    SWIFT2            VARCHAR(20) NULL,
    MITARBEITER       CHAR(1) NULL DEFAULT "N",
    DEBITOR           CHAR(1) NULL DEFAULT "N",
    KREDITOR          CHAR(1) NULL DEFAULT "N",
    WEBKONTAKT        CHAR(1) NULL DEFAULT "N",
    INDEX IX_KONTAKTDATEN_NAME (NACHNAME, VORNAME),
    INDEX IX_KONTAKTDATEN_VORNAME (VORNAME),
    INDEX IX_KONTAKTDATEN_FIRMA (FIRMA),
    INDEX IX_KONTAKTDATEN_STRASSE1 (STRASSE1),
    INDEX IX_KONTAKTDATEN_STRASSE2 (STRASSE2),
    INDEX IX_KONTAKTDATEN_PLZ_ID (PLZ_ID),
    INDEX IX_KONTAKTDATEN_ANREDE_ID (ANREDE_ID),
    INDEX IX_KONTAKTDATEN_TITEL_ID (TITEL_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE DEBITOREN (
    DEBITOR_ID        INT AUTO_INCREMENT PRIMARY KEY,
    KONTAKTDATEN_ID   INT NULL,
    DEBITOR_SEIT      DATE NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    DEBITORNR         INT NULL,
    DEBITORNR_RE      INT NULL,
    DEBITORNR_WE      INT NULL,
    DEBITOR_SHOP_ID   INT NULL,
    DEBITOREN_GRUPPE_ID INT NULL,
    SKONTO_TAGE       INT NULL,
    SKONTO_PROZENT    VARCHAR(20) NULL,
    ZAHLUNGSZIEL      INT NULL,
    KREDITLIMIT       INT NULL,
    RABATT_PROZENT    VARCHAR(20) NULL,
    WERBESTUFE        VARCHAR(20) NULL,
    PORTOFREI         CHAR(1) NULL DEFAULT "N",
    MAHNSPERRE        CHAR(1) NULL DEFAULT "N",
    LIEFERSPERRE      CHAR(1) NULL DEFAULT "N",
    RECHNUNGSSPERRE   CHAR(1) NULL DEFAULT "N",
    SAMMELRECHNUNG    CHAR(1) NULL DEFAULT "N",
    ABRECHNUNG_SAP    CHAR(1) NULL DEFAULT "N",
    ABRECHNUNG_BH     CHAR(1) NULL DEFAULT "N",
    WERBUNG_BRIEF     CHAR(1) NULL DEFAULT "N",
    WERBUNG_EMAIL     CHAR(1) NULL DEFAULT "N",
    KURSPROGRAMM      CHAR(1) NULL DEFAULT "N",
    ANMERKUNGEN       TEXT NULL,
    INDEX IX_DEBITOREN_KONTAKTDATEN_ID (KONTAKTDATEN_ID),
    INDEX IX_DEBITOREN_DEBITORNR (DEBITORNR)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE KREDITOREN (
    KREDITOR_ID       INT AUTO_INCREMENT PRIMARY KEY,
    KONTAKTDATEN_ID   INT NULL,
    KREDITOR_SEIT     DATE NULL,
    NAE_FREIE_ARTNR   INT NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    KREDITOR_NR       VARCHAR(50) NULL,
    KUNDEN_NR         VARCHAR(50) NULL,
    KREDITOR_ART_PF   VARCHAR(50) NULL,
    USTID             VARCHAR(50) NULL,
    UVP_BINDUNG       CHAR(1) NULL DEFAULT "N",
    SKONTO_TAGE       INT NULL,
    SKONTO_PROZENT    VARCHAR(20) NULL,
    ZAHLUNGSZIEL      INT NULL,
    KREDITLIMIT       INT NULL,
    RABATT_PROZENT    VARCHAR(20) NULL,
    ANMERKUNGEN       TEXT NULL,
    INDEX IX_KREDITOREN_KONTAKTDATEN_ID (KONTAKTDATEN_ID),
    INDEX IX_KREDITOREN_KREDITOR_NR (KREDITOR_NR)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- LOGINNAME is deliberately not unique: the sign-in counts several matches as
-- a failed attempt, and the user editor checks for duplicates itself.
CREATE TABLE MITARBEITER (
    MITARBEITER_ID    INT AUTO_INCREMENT PRIMARY KEY,
    KONTAKTDATEN_ID   INT NULL,
    PERSONALNUMMER    VARCHAR(50) NULL,
    LOGINNAME         VARCHAR(100) NULL,
    PASSWORT          CHAR(32) NULL,
    GESPERRT          CHAR(1) NULL DEFAULT "N",
    BENUTZERGRUPPE_ID INT NULL,
    ABTEILUNG_ID      INT NULL,
    MA_ANG_STATUS_ID  INT NULL,
    FOTO              MEDIUMBLOB NULL,
    DATUM_ESD_MESSUNG DATE NULL,
    ANMERKUNGEN       TEXT NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    RUFNAME           VARCHAR(100) NULL,
    SACHBEARBEITERNAME VARCHAR(100) NULL,
    INDEX IX_MITARBEITER_PERSONALNUMMER (PERSONALNUMMER),
    INDEX IX_MITARBEITER_LOGINNAME (LOGINNAME),
    INDEX IX_MITARBEITER_KONTAKTDATEN_ID (KONTAKTDATEN_ID),
    INDEX IX_MITARBEITER_BENUTZERGRUPPE_ID (BENUTZERGRUPPE_ID),
    INDEX IX_MITARBEITER_ABTEILUNG_ID (ABTEILUNG_ID),
    INDEX IX_MITARBEITER_MA_ANG_STATUS_ID (MA_ANG_STATUS_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Postcodes and countries
-- ---------------------------------------------------------------------------

-- PLZ is text: postcodes keep their leading zeros ("01067").
CREATE TABLE PLZ (
    PLZ_ID            INT AUTO_INCREMENT PRIMARY KEY,
    PLZ               VARCHAR(10) NULL,
    ORT               VARCHAR(100) NULL,
    BUNDESLAND        VARCHAR(100) NULL,
    LAENDER_ID        INT NULL,
    INDEX IX_PLZ_PLZ_ORT (PLZ, ORT),
    INDEX IX_PLZ_ORT (ORT),
    INDEX IX_PLZ_BUNDESLAND (BUNDESLAND),
    INDEX IX_PLZ_LAENDER_ID (LAENDER_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE LAENDER (
    LAND_ID           INT AUTO_INCREMENT PRIMARY KEY,
    LAND              VARCHAR(100) NULL,
    INDEX IX_LAENDER_LAND (LAND)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Reference tables ("Vorgaben"): key, text, INAKTIV, POSITION.
-- The entry with key 1 is the empty first entry that every table starts with.
-- ---------------------------------------------------------------------------

CREATE TABLE VORGABEN_ANREDE (
    ANREDE_ID         INT AUTO_INCREMENT PRIMARY KEY,
    ANREDE            VARCHAR(100) NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    POSITION          INT NULL DEFAULT 0,
    INDEX IX_VORGABEN_ANREDE_ANREDE (ANREDE),
    INDEX IX_VORGABEN_ANREDE_POSITION (POSITION)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE VORGABEN_TITEL (
    TITEL_ID          INT AUTO_INCREMENT PRIMARY KEY,
    TITEL             VARCHAR(100) NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    POSITION          INT NULL DEFAULT 0,
    INDEX IX_VORGABEN_TITEL_TITEL (TITEL),
    INDEX IX_VORGABEN_TITEL_POSITION (POSITION)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE VORGABEN_ABTEILUNG (
    ABTEILUNG_ID      INT AUTO_INCREMENT PRIMARY KEY,
    ABTEILUNG         VARCHAR(100) NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    POSITION          INT NULL DEFAULT 0,
    INDEX IX_VORGABEN_ABTEILUNG_ABTEILUNG (ABTEILUNG),
    INDEX IX_VORGABEN_ABTEILUNG_POSITION (POSITION)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE VORGABEN_MA_ANG_STATUS (
    MA_ANG_STATUS_ID  INT AUTO_INCREMENT PRIMARY KEY,
    MA_ANG_STATUS     VARCHAR(100) NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    POSITION          INT NULL DEFAULT 0,
    INDEX IX_VORGABEN_MA_ANG_STATUS_TEXT (MA_ANG_STATUS),
    INDEX IX_VORGABEN_MA_ANG_STATUS_POSITION (POSITION)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- User groups and access rights
-- ---------------------------------------------------------------------------

-- Column order matters: copying a group takes the name from field 1.
CREATE TABLE BENUTZERGRUPPEN (
    BENUTZERGRUPPE_ID INT AUTO_INCREMENT PRIMARY KEY,
    BENUTZERGRUPPE    VARCHAR(100) NULL,
    INAKTIV           CHAR(1) NULL DEFAULT "N",
    POSITION          INT NULL DEFAULT 0,
    INDEX IX_BENUTZERGRUPPEN_BENUTZERGRUPPE (BENUTZERGRUPPE),
    INDEX IX_BENUTZERGRUPPEN_POSITION (POSITION)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Column order matters: copying a rights row puts the group into field 3.
-- USER is an INT, not a byte: values above 255 must be storable (only the
-- low eight bits count when they are read).
CREATE TABLE ZUGRIFFSRECHTE (
    ZUGRIFFSRECHTE_ID INT AUTO_INCREMENT PRIMARY KEY,
    MODUL             VARCHAR(10) NULL,
    SUBMODUL          VARCHAR(10) NULL,
    BENUTZERGRUPPE_ID INT NULL,
    USER_ID           INT NULL DEFAULT 0,
    `USER`            INT NULL DEFAULT 0,
    BUTTON            INT NULL DEFAULT 0,
    WERT1_MAX         VARCHAR(255) NULL,
    WERT2_MAX         VARCHAR(255) NULL,
    WERT3_MAX         VARCHAR(255) NULL,
    WERT4_MAX         VARCHAR(255) NULL,
    WERT5_MAX         VARCHAR(255) NULL,
    WERT6_MAX         VARCHAR(255) NULL,
    WERT7_MAX         VARCHAR(255) NULL,
    WERT8_MAX         VARCHAR(255) NULL,
    INDEX IX_ZUGRIFFSRECHTE_GRUPPE (BENUTZERGRUPPE_ID, MODUL, SUBMODUL),
    INDEX IX_ZUGRIFFSRECHTE_MODUL_USER (MODUL, SUBMODUL, USER_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE ZUGRIFFSRECHTE_BEZEICHNUNG (
    ZUGRIFFSRECHTE_BEZEICHNUNG_ID INT AUTO_INCREMENT PRIMARY KEY,
    MODUL             VARCHAR(10) NULL,
    SUBMODUL          VARCHAR(10) NULL,
    BEZEICHNUNG       VARCHAR(255) NULL,
    BEZEICHNUNG_WERT1 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT2 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT3 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT4 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT5 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT6 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT7 VARCHAR(255) NULL,
    BEZEICHNUNG_WERT8 VARCHAR(255) NULL,
    INDEX IX_ZUGRIFFSRECHTE_BEZEICHNUNG_MODUL (MODUL, SUBMODUL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ===========================================================================
-- Rows every installation needs
-- ===========================================================================

-- The empty first entry (key 1) of each reference table and of the user
-- groups. New employees and contacts are written with key 1 wherever no other
-- entry was chosen, and the searches join these tables with inner joins.
INSERT INTO VORGABEN_ANREDE (ANREDE_ID, ANREDE, INAKTIV, POSITION) VALUES (1, "", "N", 1);
INSERT INTO VORGABEN_TITEL (TITEL_ID, TITEL, INAKTIV, POSITION) VALUES (1, "", "N", 1);
INSERT INTO VORGABEN_ABTEILUNG (ABTEILUNG_ID, ABTEILUNG, INAKTIV, POSITION) VALUES (1, "", "N", 1);
INSERT INTO VORGABEN_MA_ANG_STATUS (MA_ANG_STATUS_ID, MA_ANG_STATUS, INAKTIV, POSITION) VALUES (1, "", "N", 1);
INSERT INTO BENUTZERGRUPPEN (BENUTZERGRUPPE_ID, BENUTZERGRUPPE, INAKTIV, POSITION) VALUES (1, "", "N", 1);

-- Defaults of the settings store. Module and key are stored in upper case,
-- as the store searches them. These values are shared by every user, so they
-- are not copied into the per-user table.
INSERT INTO EINSTELLUNGEN_MASTER (MODUL, KEY1, WERT, BESCHREIBUNG, KLONEN) VALUES
    ("DEBITOR",     "STARTNUMMER",         "10000",  "Nummer des ersten Debitors",                     "Nein"),
    ("KREDITOR",    "STARTNUMMER",         "70000",  "Nummer des ersten Kreditors",                    "Nein"),
    ("MITARBEITER", "STANDARDPASSWORT",    "start",  "Anfangspasswort neuer Mitarbeiter",              "Nein"),
    ("MITARBEITER", "SUCHZEICHEN_MINIMUM", "3",      "Mindestanzahl Zeichen vor der Mitarbeitersuche", "Nein"),
    ("PFAD",        "BILDER",              "bilder", "Ordner der Bilder (keinbild.jpg)",               "Nein");

-- Default colour scheme (toolkit colours $00BBGGRR written in decimal). Each
-- user receives a copy on first use and may then change it.
INSERT INTO EINSTELLUNGEN_FARBSCHEMA_MASTER (MODUL, KEY1, WERT, BESCHREIBUNG, KLONEN) VALUES
    ("", "MENUPANEL",       "5066061",  "Menü: dunkelgrau",                "Ja"),
    ("", "FORMULARPANEL",   "9671571",  "Formularfläche: mittelgrau",      "Ja"),
    ("", "HINTERGRUND",     "9671571",  "Fensterhintergrund: mittelgrau",  "Ja"),
    ("", "GRID_COLOR",      "16645115", "Tabellen: fast weiss",            "Ja"),
    ("", "CTRLGRID_COLOR",  "13878464", "Listen: helles Blaugrau",         "Ja"),
    ("", "CTRLGRID_SELECT", "15111067", "Listen, gewählte Zeile: Flieder", "Ja"),
    ("", "CTRLGRID_DBEDIT", "15395562", "Listen, Textfeld: hellgrau",      "Ja"),
    ("", "GROUPBOX",        "9671571",  "Gruppen: mittelgrau",             "Ja"),
    ("", "CTRLGRID",        "14720512", "Listenrahmen: blau",              "Ja"),
    ("", "FELD_NURLESEN",   "15066597", "Nur-Lese-Felder: hellgrau",       "Ja"),
    ("", "FELD_SOLL",       "16707546", "Soll-Felder: blassblau",          "Ja"),
    ("", "FELD_MUSS",       "16772030", "Muss-Felder: hellblau",           "Ja");

-- Captions of the module keys in use, shown by the group-rights editor.
INSERT INTO ZUGRIFFSRECHTE_BEZEICHNUNG (MODUL, SUBMODUL, BEZEICHNUNG,
        BEZEICHNUNG_WERT1, BEZEICHNUNG_WERT2, BEZEICHNUNG_WERT3, BEZEICHNUNG_WERT4,
        BEZEICHNUNG_WERT5, BEZEICHNUNG_WERT6, BEZEICHNUNG_WERT7, BEZEICHNUNG_WERT8) VALUES
    ("000", "002", "Vorgaben-Verwaltung",   "", "", "", "", "", "", "", ""),
    ("100", "001", "Benutzergruppen",       "", "", "", "", "", "", "", ""),
    ("100", "002", "Gruppenrechte",         "", "", "", "", "", "", "", ""),
    ("100", "003", "Benutzerrechte",        "", "", "", "", "", "", "", ""),
    ("200", "001", "Mitarbeiter suchen",    "", "", "", "", "", "", "", ""),
    ("200", "002", "Mitarbeiterverwaltung", "", "", "", "", "", "", "", ""),
    ("200", "011", "Debitorverwaltung",     "", "", "", "", "", "", "", "");
