#!/usr/bin/python3
# Reads one entry of a strongly encrypted Quillary diary, following only
# docs/encryption.md, with PyNaCl (Debian's python3-nacl):
#   read_entry.py <diary folder> <passphrase> <yyyymmdd> [entry file]
# Prints the entry's RTF; exits 1 when the file does not open, 77 without PyNaCl.
import configparser, sys
try:
    from nacl import pwhash, bindings, exceptions
except ImportError:
    sys.exit(77)
folder, passphrase, day = sys.argv[1:4]
ini = configparser.ConfigParser(strict=False, interpolation=None)
ini.read(folder + "/QY.INI", encoding="latin-1")
s = ini["Security"]
assert s["Cipher"] == "2"
key = pwhash.argon2id.kdf(32, passphrase.encode("utf-8"), bytes.fromhex(s["Salt"]),
                          opslimit=int(s["OpsLimit"]), memlimit=int(s["MemLimit"]))
check = bytes.fromhex(s["Check"])
try:
    assert bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(
        check[24:], b"Quillary key check", check[:24], key) == b"Quillary"
    data = open(sys.argv[4] if len(sys.argv) > 4 else folder + "/Entries/" + day + ".QYE", "rb").read()
    if data[:4] != b"QYX1":
        sys.exit(1)
    plain = bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(data[28:], day.encode("ascii"), data[4:28], key)
except exceptions.CryptoError:
    sys.exit(1)
sys.stdout.buffer.write(plain)
