#!/usr/bin/env python3
"""Generates the tables of tax numbers and bank accounts that the validation
tests read (nif_cases.csv, cif_cases.csv, ccc_cases.csv).

The verdicts come from a small, separate implementation of the usual
published algorithms (national identity number and foreigner number letters,
entity number control character, the two bank-account check digits), written
here without reference to the C++ validators, so that the tests compare two
independent implementations. Where Kovel's validator knowingly departs from
the usual rule, the row says so in the `difference` column and
`expected_valid` holds Kovel's verdict; everywhere else `expected_valid`
equals `standard_valid`.

The output is committed; the build never runs this script. Run it again
(python3 generate_cases.py) only to regenerate the tables: it is seeded, so
the same tables come out.
"""

import csv
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
rng = random.Random(20090630)

# --- Personal numbers (DNI, NIE, K/L/M) -----------------------------------

DNI_LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE"   # indexed by number mod 23


def standard_nif_valid(text):
    s = text.strip().upper()
    if len(s) != 9:
        return False
    head, body, letter = s[0], s[1:8], s[8]
    if head.isdigit() and head.isascii():
        number = s[:8]
    elif head in "XYZ":
        number = str("XYZ".index(head)) + body
    elif head in "KLM":
        number = body
    else:
        return False
    if not (number.isascii() and number.isdigit()):
        return False
    return letter == DNI_LETTERS[int(number) % 23]


def nif_number_part(s):
    """The integer the letter is computed from, or None."""
    s = s.strip().upper()
    if len(s) != 9:
        return None
    if s[0].isdigit():
        digits = s[:8]
    elif s[0] in "XKLMT":
        digits = s[1:8]
    elif s[0] == "Y":
        digits = "1" + s[1:8]
    elif s[0] == "Z":
        digits = "2" + s[1:8]
    else:
        return None
    return int(digits) if digits.isascii() and digits.isdigit() else None


def kovel_nif(text):
    """(expected verdict, reason) where Kovel's rule differs, else None."""
    s = text.strip().upper()
    std = standard_nif_valid(text)
    n = nif_number_part(text)
    if len(s) == 9 and s[0] == "T" and n is not None:
        ok = n != 1 and s[8] == DNI_LETTERS[n % 23]
        if ok != std:
            return ok, "prefix T accepted (foreigner without foreigner number)"
    if std and n == 1:
        return False, "the number 1 never gets a control letter"
    return None


def seven():
    return "".join(rng.choice("0123456789") for _ in range(7))


def eight():
    return "".join(rng.choice("0123456789") for _ in range(8))


def wrong_letter(right):
    return rng.choice([c for c in DNI_LETTERS if c != right])


def nif_rows():
    texts = []
    for _ in range(110):                       # valid DNI
        d = eight()
        texts.append(d + DNI_LETTERS[int(d) % 23])
    for n in [0, 2, 22, 23, 24, 45, 46, 99, 12345, 99999999]:   # small and edge numbers
        d = "%08d" % n
        texts.append(d + DNI_LETTERS[n % 23])
    for head in "XYZ":                          # valid NIE
        for _ in range(15):
            b = seven()
            texts.append(head + b + DNI_LETTERS[int(str("XYZ".index(head)) + b) % 23])
    for head in "KLM":
        for _ in range(8):
            b = seven()
            texts.append(head + b + DNI_LETTERS[int(b) % 23])
    for _ in range(60):                         # wrong letter
        d = eight()
        texts.append(d + wrong_letter(DNI_LETTERS[int(d) % 23]))
    for head in "XYZKLM":
        for _ in range(5):
            b = seven()
            n = int(str("XYZ".index(head)) + b) if head in "XYZ" else int(b)
            texts.append(head + b + wrong_letter(DNI_LETTERS[n % 23]))
    for _ in range(12):                         # T prefix, right and wrong letter
        b = seven()
        texts.append("T" + b + DNI_LETTERS[int(b) % 23])
    for _ in range(4):
        b = seven()
        texts.append("T" + b + wrong_letter(DNI_LETTERS[int(b) % 23]))
    texts += ["00000001R", "X0000001R", "K0000001R", "M0000001R", "00000001T"]
    for _ in range(10):                         # lower case and blanks around
        d = eight()
        texts.append(" " + (d + DNI_LETTERS[int(d) % 23]).lower() + "  ")
    for _ in range(8):                          # one digit short or long
        d = eight()
        texts.append(d[1:] + DNI_LETTERS[int(d[1:]) % 23])
        texts.append(d + "1" + DNI_LETTERS[int(d) % 23])
    for _ in range(8):                          # a letter among the digits
        d = list(eight())
        d[rng.randrange(1, 8)] = rng.choice("ABCQ")
        texts.append("".join(d) + "Z")
    for _ in range(5):                          # hyphen before the letter
        d = eight()
        texts.append(d + "-" + DNI_LETTERS[int(d) % 23])
    for _ in range(5):                          # nine digits
        texts.append(eight() + rng.choice("0123456789"))
    texts += ["X123456L", "ZZ1234567", "W1234567Z"]
    rows = []
    for t in texts:
        std = standard_nif_valid(t)
        diff = kovel_nif(t)
        expected, reason = (diff if diff else (std, ""))
        rows.append({"text": t, "standard_valid": int(std), "expected_valid": int(expected),
                     "difference": reason})
    return rows


# --- Entity numbers (CIF) --------------------------------------------------

ENTITY_LETTERS = "ABCDEFGHJNPQRSUVW"
CIF_CONTROL_LETTERS = "JABCDEFGHI"
DIGIT_ONLY = "ABEH"
LETTER_ONLY = "PQSNW"


def cif_control(digits):
    """(control digit, control letter) of the seven digits."""
    total = 0
    for i, ch in enumerate(digits):
        v = int(ch)
        if i % 2 == 0:                          # 1st, 3rd, 5th and 7th digit
            v = sum(divmod(2 * v, 10))
        total += v
    digit = (10 - total % 10) % 10
    return str(digit), CIF_CONTROL_LETTERS[digit]


def standard_cif_valid(text):
    s = text.strip().upper()
    if len(s) != 9 or s[0] not in ENTITY_LETTERS:
        return False
    body = s[1:8]
    if not (body.isascii() and body.isdigit()):
        return False
    digit, letter = cif_control(body)
    if s[0] in DIGIT_ONLY:
        return s[8] == digit
    if s[0] in LETTER_ONLY:
        return s[8] == letter
    return s[8] in (digit, letter)


def kovel_cif(text):
    s = text.strip().upper()
    if not standard_cif_valid(text):
        return None
    digit, letter = cif_control(s[1:8])
    if s[0] in "CDFGJUV" and s[8] == letter and letter != digit:
        return False, "entity letter %s takes only the control digit" % s[0]
    if s[0] == "R" and s[8] == digit and digit != letter:
        return False, "entity letter R takes only the control letter"
    return None


def cif_rows():
    texts = []
    for head in ENTITY_LETTERS:
        for _ in range(9):
            b = seven()
            digit, letter = cif_control(b)
            texts.append(head + b + digit)
            texts.append(head + b + letter)
            wrong = rng.choice([c for c in "0123456789" if c != digit])
            texts.append(head + b + wrong)
    for _ in range(20):                          # not an entity letter
        texts.append(rng.choice("IOXYZKLMT") + seven() + rng.choice("0123456789ABCDEFGHIJ"))
    for _ in range(10):                          # malformed
        b = seven()
        texts.append(rng.choice(ENTITY_LETTERS) + b)                       # short
        texts.append(rng.choice(ENTITY_LETTERS) + b[:3] + "A" + b[4:] + "1")  # letter inside
    texts += ["A00000000", "B00000000", "Q2826000H", "G12345674", "N1234567D", "W1234567D", " b12345674 "]
    rows = []
    for t in texts:
        std = standard_cif_valid(t)
        diff = kovel_cif(t)
        expected, reason = (diff if diff else (std, ""))
        rows.append({"text": t, "standard_valid": int(std), "expected_valid": int(expected),
                     "difference": reason})
    return rows


# --- Bank accounts (CCC) ---------------------------------------------------

WEIGHTS = [1, 2, 4, 8, 5, 10, 9, 7, 3, 6]


def check_digit(ten_digits):
    r = 11 - sum(w * int(d) for w, d in zip(WEIGHTS, ten_digits)) % 11
    return {10: 1, 11: 0}.get(r, r)


def standard_dc(bank, branch, account):
    return "%d%d" % (check_digit("00" + bank + branch), check_digit(account))


def digits(n):
    return "".join(rng.choice("0123456789") for _ in range(n))


def ccc_rows():
    rows = []

    def add(bank, branch, dc, account):
        std = dc == standard_dc(bank, branch, account)
        expected, reason = std, ""
        if std and (int(bank) == 0 or int(account) == 0):
            expected, reason = False, "a bank code or account number of zero is refused"
        rows.append({"bank": bank, "branch": branch, "dc": dc, "account": account,
                     "standard_valid": int(std), "expected_valid": int(expected),
                     "difference": reason})

    for _ in range(180):
        bank, branch, account = digits(4), digits(4), digits(10)
        add(bank, branch, standard_dc(bank, branch, account), account)
    for _ in range(100):
        bank, branch, account = digits(4), digits(4), digits(10)
        right = standard_dc(bank, branch, account)
        wrong = right
        while wrong == right:
            wrong = digits(2)
        add(bank, branch, wrong, account)
    for _ in range(10):                          # swapped check digits
        bank, branch, account = digits(4), digits(4), digits(10)
        right = standard_dc(bank, branch, account)
        if right[0] != right[1]:
            add(bank, branch, right[::-1], account)
    for _ in range(5):                           # zero branch
        bank, account = digits(4), digits(10)
        add(bank, "0000", standard_dc(bank, "0000", account), account)
    for _ in range(5):                           # zero bank code or zero account
        branch, account = digits(4), digits(10)
        add("0000", branch, standard_dc("0000", branch, account), account)
        bank = digits(4)
        add(bank, branch, standard_dc(bank, branch, "0" * 10), "0" * 10)
    add("2100", "0418", "45", "0200051332")
    add("1234", "5678", "06", "1234567890")
    return rows


def write(name, fields, rows):
    with open(os.path.join(HERE, name), "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=fields, lineterminator="\n")
        w.writeheader()
        w.writerows(rows)


if __name__ == "__main__":
    fields = ["text", "standard_valid", "expected_valid", "difference"]
    write("nif_cases.csv", fields, nif_rows())
    write("cif_cases.csv", fields, cif_rows())
    write("ccc_cases.csv", ["bank", "branch", "dc", "account", "standard_valid", "expected_valid", "difference"],
          ccc_rows())
