#!/usr/bin/python3
# Reads one entry of a strongly encrypted Quillary diary, following only
# docs/encryption.md, with PyNaCl (Debian's python3-nacl):
#   read_entry.py <diary folder> <passphrase> <yyyymmdd> [entry file]
#   read_entry.py <diary folder> <passphrase> --record <machine tag>
# Prints the entry's RTF, or a machine's record of entries as text; exits 1
# when the file does not open, 77 without PyNaCl.
import configparser, sys
try:
    from nacl import pwhash, bindings, exceptions, hash as nacl_hash, encoding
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
    if day == "--record":
        tag = sys.argv[4]
        data = open(folder + "/Manifest/" + tag + ".QYM", "rb").read()
        salt = bytes.fromhex(s["Salt"])
        if data[:4] != b"QYM1" or data[4:20] != salt:
            sys.exit(1)
        record_key = nacl_hash.blake2b(b"Quillary entry record", digest_size=32, key=key,
                                       encoder=encoding.RawEncoder)
        plain = bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(
            data[44:], b"QYM1" + salt + tag.encode("ascii"), data[20:44], record_key)
        sys.stdout.buffer.write(plain)
        sys.exit(0)
    data = open(sys.argv[4] if len(sys.argv) > 4 else folder + "/Entries/" + day + ".QYE", "rb").read()
    if data[:4] != b"QYX1":
        sys.exit(1)
    plain = bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(data[28:], day.encode("ascii"), data[4:28], key)
except exceptions.CryptoError:
    sys.exit(1)
sys.stdout.buffer.write(plain)
