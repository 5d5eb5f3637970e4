-- Halvaro demo data (German sample firm). Load after schema.sql into the same
-- database. Keys are given explicitly so that the rows refer to each other
-- reliably. Every statement ends at the end of its line with a semicolon,
-- and no semicolon appears anywhere else.
--
-- Sign-in: "admin" / "admin" (all rights), "mueller" / "mueller" (employee
-- search and employee window only). All other employees use the standard
-- password "start".

SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci;

-- Countries
INSERT INTO LAENDER (LAND_ID, LAND) VALUES
    (1, "Deutschland"),
    (2, "Österreich"),
    (3, "Schweiz");

-- Postcodes
INSERT INTO PLZ (PLZ_ID, PLZ, ORT, BUNDESLAND, LAENDER_ID) VALUES
    (1, "10115", "Berlin", "Berlin", 1),
    (2, "10117", "Berlin", "Berlin", 1),
    (3, "20095", "Hamburg", "Hamburg", 1),
    (4, "80331", "München", "Bayern", 1),
    (5, "50667", "Köln", "Nordrhein-Westfalen", 1),
    (6, "60311", "Frankfurt am Main", "Hessen", 1),
    (7, "70173", "Stuttgart", "Baden-Württemberg", 1),
    (8, "40213", "Düsseldorf", "Nordrhein-Westfalen", 1),
    (9, "44135", "Dortmund", "Nordrhein-Westfalen", 1),
    (10, "45127", "Essen", "Nordrhein-Westfalen", 1),
    (11, "28195", "Bremen", "Bremen", 1),
    (12, "30159", "Hannover", "Niedersachsen", 1),
    (13, "04109", "Leipzig", "Sachsen", 1),
    (14, "01067", "Dresden", "Sachsen", 1),
    (15, "90402", "Nürnberg", "Bayern", 1),
    (16, "47051", "Duisburg", "Nordrhein-Westfalen", 1),
    (17, "44787", "Bochum", "Nordrhein-Westfalen", 1),
    (18, "42103", "Wuppertal", "Nordrhein-Westfalen", 1),
    (19, "33602", "Bielefeld", "Nordrhein-Westfalen", 1),
    (20, "53111", "Bonn", "Nordrhein-Westfalen", 1),
    (21, "48143", "Münster", "Nordrhein-Westfalen", 1),
    (22, "76133", "Karlsruhe", "Baden-Württemberg", 1),
    (23, "68159", "Mannheim", "Baden-Württemberg", 1),
    (24, "86150", "Augsburg", "Bayern", 1),
    (25, "65183", "Wiesbaden", "Hessen", 1),
    (26, "38100", "Braunschweig", "Niedersachsen", 1),
    (27, "24103", "Kiel", "Schleswig-Holstein", 1),
    (28, "09111", "Chemnitz", "Sachsen", 1),
    (29, "06108", "Halle (Saale)", "Sachsen-Anhalt", 1),
    (30, "39104", "Magdeburg", "Sachsen-Anhalt", 1),
    (31, "79098", "Freiburg im Breisgau", "Baden-Württemberg", 1),
    (32, "23552", "Lübeck", "Schleswig-Holstein", 1),
    (33, "99084", "Erfurt", "Thüringen", 1),
    (34, "55116", "Mainz", "Rheinland-Pfalz", 1),
    (35, "18055", "Rostock", "Mecklenburg-Vorpommern", 1),
    (36, "34117", "Kassel", "Hessen", 1),
    (37, "66111", "Saarbrücken", "Saarland", 1),
    (38, "14467", "Potsdam", "Brandenburg", 1),
    (39, "67059", "Ludwigshafen am Rhein", "Rheinland-Pfalz", 1),
    (40, "26122", "Oldenburg", "Niedersachsen", 1),
    (41, "49074", "Osnabrück", "Niedersachsen", 1),
    (42, "69117", "Heidelberg", "Baden-Württemberg", 1),
    (43, "64283", "Darmstadt", "Hessen", 1),
    (44, "93047", "Regensburg", "Bayern", 1),
    (45, "85049", "Ingolstadt", "Bayern", 1),
    (46, "97070", "Würzburg", "Bayern", 1),
    (47, "89073", "Ulm", "Baden-Württemberg", 1),
    (48, "74072", "Heilbronn", "Baden-Württemberg", 1),
    (49, "19053", "Schwerin", "Mecklenburg-Vorpommern", 1),
    (50, "71032", "Böblingen", "Baden-Württemberg", 1),
    (51, "71063", "Sindelfingen", "Baden-Württemberg", 1),
    (52, "73728", "Esslingen am Neckar", "Baden-Württemberg", 1),
    (53, "71638", "Ludwigsburg", "Baden-Württemberg", 1),
    (54, "99869", "Drei Gleichen", "Thüringen", 1),
    (55, "99869", "Günthersleben-Wechmar", "Thüringen", 1),
    (56, "1010", "Wien", "Wien", 2),
    (57, "5020", "Salzburg", "Salzburg", 2),
    (58, "6020", "Innsbruck", "Tirol", 2),
    (59, "8001", "Zürich", "Zürich", 3),
    (60, "3011", "Bern", "Bern", 3),
    (61, "4051", "Basel", "Basel-Stadt", 3);

-- Salutations. Key 1, the empty first entry, comes with the schema.
INSERT INTO VORGABEN_ANREDE (ANREDE_ID, ANREDE, INAKTIV, POSITION) VALUES
    (2, "Herr", "N", 2),
    (3, "Frau", "N", 3),
    (4, "Firma", "N", 4),
    (5, "Familie", "N", 5);

-- Titles. Key 1, the empty first entry, comes with the schema.
INSERT INTO VORGABEN_TITEL (TITEL_ID, TITEL, INAKTIV, POSITION) VALUES
    (2, "Dr.", "N", 2),
    (3, "Prof.", "N", 3),
    (4, "Prof. Dr.", "N", 4),
    (5, "Dipl.-Ing.", "N", 5),
    (6, "Dipl.-Kfm.", "N", 6);

-- Departments ("Marketing" is marked deleted). Key 1, the empty first entry, comes with the schema.
INSERT INTO VORGABEN_ABTEILUNG (ABTEILUNG_ID, ABTEILUNG, INAKTIV, POSITION) VALUES
    (2, "Geschäftsleitung", "N", 2),
    (3, "Personal", "N", 3),
    (4, "Buchhaltung", "N", 4),
    (5, "Einkauf", "N", 5),
    (6, "Verkauf", "N", 6),
    (7, "Lager", "N", 7),
    (8, "Produktion", "N", 8),
    (9, "IT", "N", 9),
    (10, "Qualitätssicherung", "N", 10),
    (11, "Marketing", "J", 11);

-- Employment statuses. Key 1, the empty first entry, comes with the schema.
INSERT INTO VORGABEN_MA_ANG_STATUS (MA_ANG_STATUS_ID, MA_ANG_STATUS, INAKTIV, POSITION) VALUES
    (2, "Festangestellt", "N", 2),
    (3, "Teilzeit", "N", 3),
    (4, "Aushilfe", "N", 4),
    (5, "Auszubildende(r)", "N", 5),
    (6, "Praktikant(in)", "N", 6),
    (7, "Ausgeschieden", "N", 7);

-- User groups (key 1, the empty first group, comes with the schema),
-- "Praktikanten" is marked deleted
INSERT INTO BENUTZERGRUPPEN (BENUTZERGRUPPE_ID, BENUTZERGRUPPE, INAKTIV, POSITION) VALUES
    (2, "Administrator", "N", 2),
    (3, "Personalabteilung", "N", 3),
    (4, "Mitarbeiter", "N", 4),
    (5, "Nicht zugeordnet", "N", 5),
    (6, "Praktikanten", "J", 6);

-- Rights per group and module key. Administrator: everything.
-- Personalabteilung: employee search and employee window.
-- Mitarbeiter: read-only debtor window.
INSERT INTO ZUGRIFFSRECHTE (ZUGRIFFSRECHTE_ID, MODUL, SUBMODUL, BENUTZERGRUPPE_ID, USER_ID, `USER`, BUTTON,
        WERT1_MAX, WERT2_MAX, WERT3_MAX, WERT4_MAX, WERT5_MAX, WERT6_MAX, WERT7_MAX, WERT8_MAX) VALUES
    (1, "000", "002", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (2, "100", "001", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (3, "100", "002", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (4, "100", "003", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (5, "200", "001", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (6, "200", "002", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (7, "200", "011", 2, 0, 255, 0, "", "", "", "", "", "", "", ""),
    (8, "200", "001", 3, 0, 64, 0, "", "", "", "", "", "", "", ""),
    (9, "200", "002", 3, 0, 64, 0, "", "", "", "", "", "", "", ""),
    (10, "200", "011", 4, 0, 1, 0, "", "", "", "", "", "", "", "");

-- Contacts: employees first (keys 1 to 33), then debtors and creditors
INSERT INTO KONTAKTDATEN (KONTAKTDATEN_ID, INAKTIV, ANREDE_ID, TITEL_ID, GESCHLECHT_ID, FIRMA, VORNAME, NACHNAME, ABTEILUNG, STRASSE1, PLZ_ID, TEL_P, TEL_G1, EMAIL_G, HANDY, GEBURTSTAG, ZIVILSTAND_ID, KONTOINHABER1, BANK1, IBAN1, SWIFT1, MITARBEITER, DEBITOR, KREDITOR, WEBKONTAKT) VALUES
    (1, "N", 2, 1, 1, NULL, "Thomas", "Berger", "IT", "Gartenstraße 14", 7, "0739 692325", "0711 4711-101", "thomas.berger@halvaro-beispiel.de", "0171 4202007", "1968-02-04", NULL, "Thomas Berger", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (2, "N", 3, 1, 2, NULL, "Anna", "Müller", "Personal", "Kirchstraße 26", 52, "0754 352502", "0711 4711-102", "anna.mueller@halvaro-beispiel.de", "0176 5048112", "1988-02-10", NULL, "Anna Müller", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (3, "N", 2, 5, 1, NULL, "Klaus", "Wolf", "IT", "Uhlandstraße 12", 50, "0720 449488", "0711 4711-103", "klaus.wolf@halvaro-beispiel.de", "0176 6428641", "2004-01-13", NULL, "Klaus Wolf", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (4, "N", 3, 1, 2, NULL, "Sabine", "Koch", "Buchhaltung", "Talstraße 65", 7, "0702 546341", "0711 4711-104", "sabine.koch@halvaro-beispiel.de", "0170 9726401", "2002-02-14", NULL, "Sabine Koch", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (5, "N", 2, 1, 1, NULL, "Michael", "Lang", "Verkauf", "Waldstraße 32", 53, "0736 678091", "0711 4711-105", "michael.lang@halvaro-beispiel.de", "0151 6944170", "2000-01-15", NULL, "Michael Lang", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (6, "N", 3, 1, 2, NULL, "Petra", "Roth", "Einkauf", "Wiesenweg 20", 51, "0742 954326", "0711 4711-106", "petra.roth@halvaro-beispiel.de", "0171 1235743", "1959-04-10", NULL, "Petra Roth", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (7, "N", 2, 1, 1, NULL, "Jürgen", "Graf", "Lager", "Bergstraße 92", 48, "0761 400529", "0711 4711-107", "juergen.graf@halvaro-beispiel.de", "0160 1777109", "1995-05-04", NULL, "Jürgen Graf", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (8, "N", 3, 1, 2, NULL, "Monika", "Haas", "Personal", "Schillerstraße 83", 7, "0749 922538", "0711 4711-108", "monika.haas@halvaro-beispiel.de", "0171 7614339", "1985-04-15", NULL, "Monika Haas", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (9, "N", 2, 2, 1, NULL, "Frank", "Horn", "Geschäftsleitung", "Lindenstraße 88", 7, "0782 496198", "0711 4711-109", "frank.horn@halvaro-beispiel.de", "0176 8326964", "1988-10-17", NULL, "Frank Horn", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (10, "N", 3, 1, 2, NULL, "Claudia", "Lutz", "Qualitätssicherung", "Bergstraße 87", 47, "0756 679580", "0711 4711-110", "claudia.lutz@halvaro-beispiel.de", "0170 6680291", "1978-03-05", NULL, "Claudia Lutz", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (11, "N", 2, 1, 1, NULL, "Stefan", "Beck", "Produktion", "Bergstraße 56", 22, "0769 972982", "0711 4711-111", "stefan.beck@halvaro-beispiel.de", "0171 8494779", "1993-07-24", NULL, "Stefan Beck", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (12, "N", 3, 1, 2, NULL, "Andrea", "Vogel", "Verkauf", "Talstraße 3", 23, "0762 851882", "0711 4711-112", "andrea.vogel@halvaro-beispiel.de", "0151 3045970", "1981-05-19", NULL, "Andrea Vogel", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (13, "N", 2, 1, 1, NULL, "Markus", "Kraus", "Lager", "Mozartstraße 23", 42, "0768 479060", "0711 4711-113", "markus.kraus@halvaro-beispiel.de", "0151 3097811", "1966-11-24", NULL, "Markus Kraus", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (14, "N", 3, 1, 2, NULL, "Julia", "Braun", "Buchhaltung", "Königstraße 40", 7, "0703 434187", "0711 4711-114", "julia.braun@halvaro-beispiel.de", "0151 4618240", "2004-01-16", NULL, "Julia Braun", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (15, "N", 2, 1, 1, NULL, "Tobias", "Frank", "Produktion", "Mozartstraße 70", 50, "0711 385620", "0711 4711-115", "tobias.frank@halvaro-beispiel.de", "0160 1185740", "1964-04-17", NULL, "Tobias Frank", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (16, "N", 3, 1, 2, NULL, "Nicole", "Jung", "Verkauf", "Gartenstraße 20", 4, "0747 604681", "0711 4711-116", "nicole.jung@halvaro-beispiel.de", "0171 5249175", "2001-09-12", NULL, "Nicole Jung", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (17, "N", 2, 1, 1, NULL, "Daniel", "Busch", "Einkauf", "Waldstraße 72", 24, "0716 993292", "0711 4711-117", "daniel.busch@halvaro-beispiel.de", "0151 5228922", "2001-01-17", NULL, "Daniel Busch", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (18, "N", 3, 1, 2, NULL, "Katrin", "Mayer", "Personal", "Mozartstraße 2", 52, "0714 662004", "0711 4711-118", "katrin.mayer@halvaro-beispiel.de", "0160 7048362", "1981-10-26", NULL, "Katrin Mayer", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (19, "N", 2, 1, 1, NULL, "Matthias", "Kühn", "Produktion", "Schulstraße 85", 51, "0795 515062", "0711 4711-119", "matthias.kuehn@halvaro-beispiel.de", "0176 2337389", "1963-10-14", NULL, "Matthias Kühn", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (20, "N", 3, 1, 2, NULL, "Laura", "Hahn", "Qualitätssicherung", "Wiesenweg 27", 53, "0710 100237", "0711 4711-120", "laura.hahn@halvaro-beispiel.de", "0176 5799033", "1995-04-06", NULL, "Laura Hahn", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (21, "N", 2, 1, 1, NULL, "Sebastian", "Fuchs", "IT", "Uhlandstraße 14", 22, "0739 301246", "0711 4711-121", "sebastian.fuchs@halvaro-beispiel.de", "0170 5426393", "2004-06-22", NULL, "Sebastian Fuchs", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (22, "N", 3, 1, 2, NULL, "Melanie", "Ernst", "Buchhaltung", "Königstraße 76", 6, "0788 189953", "0711 4711-122", "melanie.ernst@halvaro-beispiel.de", "0176 1046401", "1962-12-24", NULL, "Melanie Ernst", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (23, "N", 2, 1, 1, NULL, "Christian", "Weber", "Verkauf", "Hauptstraße 62", 5, "0749 921804", "0711 4711-123", "christian.weber@halvaro-beispiel.de", "0151 1675363", "1968-02-01", NULL, "Christian Weber", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (24, "N", 3, 1, 2, NULL, "Sandra", "Bauer", "Geschäftsleitung", "Am Markt 23", 7, "0790 419679", "0711 4711-124", "sandra.bauer@halvaro-beispiel.de", "0171 5749533", "1972-02-06", NULL, "Sandra Bauer", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (25, "N", 2, 1, 1, NULL, "Florian", "Meier", "Lager", "Königstraße 119", 48, "0723 201517", "0711 4711-125", "florian.meier@halvaro-beispiel.de", "0171 4478703", "1963-05-27", NULL, "Florian Meier", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (26, "N", 3, 1, 2, NULL, "Lisa", "Kurz", "Einkauf", "Rosenweg 13", 47, "0792 352922", "0711 4711-126", "lisa.kurz@halvaro-beispiel.de", "0171 9159843", "1991-09-04", NULL, "Lisa Kurz", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (27, "N", 2, 1, 1, NULL, "Alexander", "Simon", "Produktion", "Schulstraße 35", 46, "0797 734619", "0711 4711-127", "alexander.simon@halvaro-beispiel.de", "0151 5987194", "1965-03-04", NULL, "Alexander Simon", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (28, "N", 3, 1, 2, NULL, "Stephanie", "Berg", "Verkauf", "Birkenweg 38", 15, "0710 870938", "0711 4711-128", "stephanie.berg@halvaro-beispiel.de", "0170 8885608", "1992-07-25", NULL, "Stephanie Berg", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (29, "N", 2, 1, 1, NULL, "Uwe", "Voigt", "Lager", "Mozartstraße 20", 13, "0713 792265", "0711 4711-129", "uwe.voigt@halvaro-beispiel.de", "0171 4533184", "1985-12-06", NULL, "Uwe Voigt", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (30, "N", 3, 1, 2, NULL, "Heike", "Engel", "Personal", "Bergstraße 66", 43, "0742 411443", "0711 4711-130", "heike.engel@halvaro-beispiel.de", "0176 7448424", "1973-09-11", NULL, "Heike Engel", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (31, "N", 2, 4, 1, NULL, "Wolfgang", "Nagel", "Geschäftsleitung", "Lindenstraße 13", 7, "0701 796814", "0711 4711-131", "wolfgang.nagel@halvaro-beispiel.de", "0160 4184880", "1982-11-22", NULL, "Wolfgang Nagel", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (32, "N", 3, 1, 2, NULL, "Jana", "Pohl", "Verkauf", "Uhlandstraße 53", 1, "0759 279498", "0711 4711-132", "jana.pohl@halvaro-beispiel.de", "0176 4268744", "2002-05-07", NULL, "Jana Pohl", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (33, "N", 2, 1, 1, NULL, "Tim", "Marx", "Produktion", "Schillerstraße 61", 3, "0712 397474", "0711 4711-133", "tim.marx@halvaro-beispiel.de", "0151 5796130", "1962-09-05", NULL, "Tim Marx", "Beispielbank Stuttgart", NULL, NULL, "J", "N", "N", "N"),
    (34, "N", 4, 1, 1, "Bäckerei Schneider GmbH", "Helga", "Schneider", NULL, "Marktplatz 3", 7, NULL, "0711 223344", "info@schneider-beispiel.de", NULL, "1000-01-01", NULL, "Bäckerei Schneider GmbH", "Beispielbank Stuttgart", NULL, NULL, "N", "J", "N", "N"),
    (35, "N", 4, 1, 1, "Autohaus Krämer KG", "Rolf", "Krämer", NULL, "Industriestraße 40", 50, NULL, "07031 55660", "info@kraemer-beispiel.de", NULL, "1000-01-01", NULL, "Autohaus Krämer KG", "Beispielbank Stuttgart", NULL, NULL, "N", "J", "N", "N"),
    (36, "N", 4, 1, 1, "Elektro Hoffmann e.K.", "Peter", "Hoffmann", NULL, "Gewerbering 12", 53, NULL, "07141 98760", "info@hoffmann-beispiel.de", NULL, "1000-01-01", NULL, "Elektro Hoffmann e.K.", "Beispielbank Stuttgart", NULL, NULL, "N", "J", "N", "N"),
    (37, "N", 4, 1, 1, "Gasthof zur Linde", "Maria", "Lindner", NULL, "Dorfstraße 1", 48, NULL, "07131 44321", "info@lindner-beispiel.de", NULL, "1000-01-01", NULL, "Gasthof zur Linde", "Beispielbank Stuttgart", NULL, NULL, "N", "J", "N", "N"),
    (38, "N", 4, 1, 1, "Metallbau Schuster & Söhne GmbH", "Karl", "Schuster", NULL, "Am Hafen 7", 23, NULL, "0621 778899", "info@schuster-beispiel.de", NULL, "1000-01-01", NULL, "Metallbau Schuster & Söhne GmbH", "Beispielbank Stuttgart", NULL, NULL, "N", "J", "N", "N"),
    (39, "N", 4, 1, 1, "Praxis Dr. Weiß", "Eva", "Weiß", NULL, "Schlossallee 5", 42, NULL, "06221 123450", "info@weiss-beispiel.de", NULL, "1000-01-01", NULL, "Praxis Dr. Weiß", "Beispielbank Stuttgart", NULL, NULL, "N", "J", "N", "N"),
    (40, "N", 4, 1, 1, "Bürobedarf Kaiser GmbH", "Gerd", "Kaiser", NULL, "Königstraße 80", 7, NULL, "0711 909090", "kontakt@kaiser-beispiel.de", NULL, "1000-01-01", NULL, "Bürobedarf Kaiser GmbH", "Beispielbank Hamburg", NULL, NULL, "N", "N", "J", "N"),
    (41, "N", 4, 1, 1, "Stahlhandel Nord AG", "Birgit", "Jansen", NULL, "Hafenstraße 200", 3, NULL, "040 3344550", "kontakt@jansen-beispiel.de", NULL, "1000-01-01", NULL, "Stahlhandel Nord AG", "Beispielbank Hamburg", NULL, NULL, "N", "N", "J", "N"),
    (42, "N", 4, 1, 1, "Druckerei Lindner", "Otto", "Lindner", NULL, "Papiermühle 2", 52, NULL, "0711 3101010", "kontakt@lindner-beispiel.de", NULL, "1000-01-01", NULL, "Druckerei Lindner", "Beispielbank Hamburg", NULL, NULL, "N", "N", "J", "N"),
    (43, "N", 4, 1, 1, "Spedition Albrecht GmbH & Co. KG", "Dirk", "Albrecht", NULL, "Logistikpark 14", 22, NULL, "0721 665544", "kontakt@albrecht-beispiel.de", NULL, "1000-01-01", NULL, "Spedition Albrecht GmbH & Co. KG", "Beispielbank Hamburg", NULL, NULL, "N", "N", "J", "N"),
    (44, "N", 4, 1, 1, "IT-Service Brandt", "Nina", "Brandt", NULL, "Uhlandstraße 9", 47, NULL, "0731 202020", "kontakt@brandt-beispiel.de", NULL, "1000-01-01", NULL, "IT-Service Brandt", "Beispielbank Hamburg", NULL, NULL, "N", "N", "J", "N");

UPDATE KONTAKTDATEN SET FIRMA_ZUSATZ = "Filiale Nord" WHERE KONTAKTDATEN_ID = 34;
UPDATE KONTAKTDATEN SET FIRMA_ZUSATZ = "Werk 2" WHERE KONTAKTDATEN_ID = 38;

-- Employees. admin (key 1) and mueller (key 2) are the demo sign-ins.
-- simon is locked, voigt is marked deleted.
INSERT INTO MITARBEITER (MITARBEITER_ID, KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, GESPERRT, BENUTZERGRUPPE_ID, ABTEILUNG_ID, MA_ANG_STATUS_ID, DATUM_ESD_MESSUNG, ANMERKUNGEN, INAKTIV, RUFNAME, SACHBEARBEITERNAME) VALUES
    (1, 1, "10001", "admin", "21232F297A57A5A743894A0E4A801FC3", "N", 2, 9, 2, "2000-01-01", NULL, "N", "Tom", "T. Berger"),
    (2, 2, "10002", "mueller", "54AB4C9DF68F32840787AE47B1BA9AFC", "N", 3, 3, 2, "2000-01-01", NULL, "N", "Anna", "A. Müller"),
    (3, 3, "10003", "kwolf", "EA2B2676C28C0DB26D39331A336C6B92", "N", 2, 9, 2, "2000-01-01", NULL, "N", "Klaus", "K. Wolf"),
    (4, 4, "10004", "skoch", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 4, 2, "2000-01-01", NULL, "N", "Sabine", "S. Koch"),
    (5, 5, "10005", "mlang", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 6, 2, "2000-01-01", NULL, "N", "Micha", "M. Lang"),
    (6, 6, "10006", "proth", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 5, 3, "2000-01-01", NULL, "N", "Petra", "P. Roth"),
    (7, 7, "10007", "jgraf", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 7, 2, "2000-01-01", NULL, "N", "Jürgen", "J. Graf"),
    (8, 8, "10008", "mhaas", "EA2B2676C28C0DB26D39331A336C6B92", "N", 3, 3, 3, "2000-01-01", NULL, "N", "Moni", "M. Haas"),
    (9, 9, "10009", "fhorn", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 2, 2, "2000-01-01", NULL, "N", "Frank", "F. Horn"),
    (10, 10, "10010", "clutz", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 10, 2, "2000-01-01", NULL, "N", "Claudia", "C. Lutz"),
    (11, 11, "10011", "sbeck", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 8, 2, "2000-01-01", NULL, "N", "Stefan", "S. Beck"),
    (12, 12, "10012", "vogel", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 6, 2, "2000-01-01", NULL, "N", "Andrea", "A. Vogel"),
    (13, 13, "10013", "kraus", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 7, 4, "2000-01-01", NULL, "N", "Markus", "M. Kraus"),
    (14, 14, "10014", "braun", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 4, 2, "2000-01-01", NULL, "N", "Julia", "J. Braun"),
    (15, 15, "10015", "frank", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 8, 5, "2000-01-01", NULL, "N", "Tobi", "T. Frank"),
    (16, 16, "10016", "njung", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 6, 2, "2000-01-01", NULL, "N", "Nicole", "N. Jung"),
    (17, 17, "10017", "busch", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 5, 2, "2000-01-01", NULL, "N", "Daniel", "D. Busch"),
    (18, 18, "10018", "mayer", "EA2B2676C28C0DB26D39331A336C6B92", "N", 3, 3, 2, "2000-01-01", NULL, "N", "Kati", "K. Mayer"),
    (19, 19, "10019", "kuehn", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 8, 2, "2000-01-01", NULL, "N", "Matze", "M. Kühn"),
    (20, 20, "10020", "lhahn", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 10, 3, "2000-01-01", NULL, "N", "Laura", "L. Hahn"),
    (21, 21, "10021", "fuchs", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 9, 2, "2000-01-01", NULL, "N", "Basti", "S. Fuchs"),
    (22, 22, "10022", "ernst", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 4, 2, "2000-01-01", NULL, "N", "Melanie", "M. Ernst"),
    (23, 23, "10023", "weber", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 6, 2, "2000-01-01", NULL, "N", "Chris", "C. Weber"),
    (24, 24, "10024", "bauer", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 2, 2, "2000-01-01", NULL, "N", "Sandra", "S. Bauer"),
    (25, 25, "10025", "meier", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 7, 2, "2000-01-01", NULL, "N", "Flo", "F. Meier"),
    (26, 26, "10026", "lkurz", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 5, 3, "2000-01-01", NULL, "N", "Lisa", "L. Kurz"),
    (27, 27, "10027", "simon", "EA2B2676C28C0DB26D39331A336C6B92", "J", 4, 8, 2, "2000-01-01", "Zugang nach drei Fehlversuchen gesperrt.", "N", "Alex", "A. Simon"),
    (28, 28, "10028", "sberg", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 6, 2, "2000-01-01", NULL, "N", "Steffi", "S. Berg"),
    (29, 29, "10029", "voigt", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 7, 7, "2000-01-01", "Ausgeschieden zum 31.03.", "J", "Uwe", "U. Voigt"),
    (30, 30, "10030", "engel", "EA2B2676C28C0DB26D39331A336C6B92", "N", 3, 3, 3, "2000-01-01", NULL, "N", "Heike", "H. Engel"),
    (31, 31, "10031", "nagel", "EA2B2676C28C0DB26D39331A336C6B92", "N", 4, 2, 2, "2000-01-01", NULL, "N", "Wolfgang", "W. Nagel"),
    (32, 32, "10032", "jpohl", "EA2B2676C28C0DB26D39331A336C6B92", "N", 1, 6, 4, "2000-01-01", NULL, "N", "Jana", "J. Pohl"),
    (33, 33, "10033", "tmarx", "EA2B2676C28C0DB26D39331A336C6B92", "N", 5, 8, 6, "2000-01-01", NULL, "N", "Tim", "T. Marx");

-- Debtors, numbered from the start number 10000 by their keys
INSERT INTO DEBITOREN (DEBITOR_ID, KONTAKTDATEN_ID, DEBITOR_SEIT, INAKTIV, DEBITORNR, DEBITORNR_RE, DEBITORNR_WE,
        DEBITOR_SHOP_ID, DEBITOREN_GRUPPE_ID, SKONTO_TAGE, SKONTO_PROZENT, ZAHLUNGSZIEL, KREDITLIMIT,
        RABATT_PROZENT, WERBESTUFE, PORTOFREI, MAHNSPERRE, LIEFERSPERRE, RECHNUNGSSPERRE, SAMMELRECHNUNG,
        ABRECHNUNG_SAP, ABRECHNUNG_BH, WERBUNG_BRIEF, WERBUNG_EMAIL, KURSPROGRAMM, ANMERKUNGEN) VALUES
    (1, 34, "2018-02-18", "N", 10000, 10000, 10000, 1, 0, 10, "0", 30, 5000, "5", "0", "N", "N", "N", "N", "J", "N", "J", "N", "N", "N", "Stammkunde seit Jahren."),
    (2, 35, "2015-04-08", "N", 10001, 10001, 10001, 1, 0, 10, "0", 30, 25000, "5", "0", "J", "N", "N", "N", "J", "N", "J", "J", "J", "N", NULL),
    (3, 36, "2023-12-20", "N", 10002, 10002, 10002, 1, 0, 10, "0", 30, 10000, "5", "0", "J", "N", "N", "N", "J", "N", "J", "N", "N", "N", NULL),
    (4, 37, "2016-03-07", "N", 10003, 10003, 10003, 1, 0, 10, "0", 30, 25000, "0", "0", "N", "N", "N", "N", "J", "N", "J", "J", "J", "N", NULL),
    (5, 38, "2018-11-18", "N", 10004, 10004, 10004, 1, 0, 10, "3", 30, 0, "5", "0", "N", "N", "N", "N", "J", "N", "J", "J", "J", "N", NULL),
    (6, 39, "2015-12-21", "N", 10005, 10005, 10005, 1, 0, 10, "0", 30, 0, "0", "0", "N", "N", "N", "N", "N", "N", "J", "N", "J", "N", NULL);

-- Creditors, numbered from the start number 70000 by their keys
INSERT INTO KREDITOREN (KREDITOR_ID, KONTAKTDATEN_ID, KREDITOR_SEIT, NAE_FREIE_ARTNR, INAKTIV, KREDITOR_NR,
        KUNDEN_NR, KREDITOR_ART_PF, USTID, UVP_BINDUNG, SKONTO_TAGE, SKONTO_PROZENT, ZAHLUNGSZIEL,
        KREDITLIMIT, RABATT_PROZENT, ANMERKUNGEN) VALUES
    (1, 40, "2019-09-26", 1, "N", "70000", "K-4728", "Lieferant", "DE123456789", "N", 14, "2", 30, 0, "0", NULL),
    (2, 41, "2017-05-19", 1, "N", "70001", "K-4745", "Lieferant", "DE234567891", "N", 14, "2", 30, 0, "0", NULL),
    (3, 42, "2012-08-27", 1, "N", "70002", "K-4762", "Lieferant", "DE345678912", "N", 14, "2", 30, 0, "0", NULL),
    (4, 43, "2021-01-25", 1, "N", "70003", "K-4779", "Lieferant", "DE456789123", "N", 14, "2", 30, 0, "0", NULL),
    (5, 44, "2017-06-10", 1, "N", "70004", "K-4796", "Lieferant", "DE567891234", "N", 14, "2", 30, 0, "0", NULL);
