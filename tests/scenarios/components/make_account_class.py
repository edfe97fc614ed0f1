#!/usr/bin/env python3
"""Writes the class file bank/Account.class that the component scenarios ship
in their WEB-INF/classes, so that no Java compiler is needed: a public class
bank.Account with getBalance() -> double, setBalance(double) and
getOwner() -> String (the methods have no code; the editor reads only the
class's names and method descriptors). Run it with the folder to write below:

    python3 make_account_class.py tests/scenarios/components/<case>/WEB-INF/classes
"""
import os
import struct
import sys


def class_bytes(name, methods):
    pool, index = [], {}

    def utf8(text):
        if ("u", text) not in index:
            data = text.encode()
            pool.append(b"\x01" + struct.pack(">H", len(data)) + data)
            index[("u", text)] = len(pool)
        return index[("u", text)]

    def cls(text):
        name_index = utf8(text)
        pool.append(b"\x07" + struct.pack(">H", name_index))
        return len(pool)

    this, super_ = cls(name), cls("java/lang/Object")
    members = [(utf8(n), utf8(d)) for n, d in methods]
    out = struct.pack(">IHHH", 0xCAFEBABE, 0, 52, len(pool) + 1) + b"".join(pool)
    out += struct.pack(">HHHHH", 0x0021, this, super_, 0, 0)
    out += struct.pack(">H", len(members))
    for n, d in members:
        out += struct.pack(">HHHH", 0x0001, n, d, 0)
    return out + struct.pack(">H", 0)


folder = os.path.join(sys.argv[1], "bank")
os.makedirs(folder, exist_ok=True)
with open(os.path.join(folder, "Account.class"), "wb") as f:
    f.write(class_bytes("bank/Account", [("getBalance", "()D"), ("setBalance", "(D)V"),
                                         ("getOwner", "()Ljava/lang/String;")]))
