#!/usr/bin/env python3
"""The house rules the layering check does not cover (scripts/check_layers.sh does the layers):

  os-headers   An operating-system or toolkit-port header (windows.h and its family, gtk/, gdk/,
               X11/, glib, gio/, wx/msw/, wx/gtk/, POSIX headers ...) is included only from a
               *_linux.* or *_win.* file, so every other file builds for both platforms.
  test-only    No product header declares a class member that only the tests call: a test reaches
               a window's insides through its friend access type (tests/gui/*_test_access.h).
               ALLOWED_TEST_ONLY lists the members kept on purpose.
  format       Every source file matches .clang-format (clang-format --dry-run -Werror).

Usage: scripts/check_rules.py [--only RULE] [source root]   (default: the checkout holding it)
Exit status 1 names each breach; 0 when the tree keeps every rule.
"""
import os
import re
import shutil
import subprocess
import sys

PRODUCT = ["base", "platform", "store", "market", "ui", "app"]
FORMATTED = PRODUCT + ["tests", "tools", "bench", "fuzz"]

OS_HEADER = re.compile(
    r"""^\s*\#\s*include\s*<(
        windows\.h | win[a-z0-9_]*\.h | ws2[a-z0-9_]*\.h | shlobj\.h | shellapi\.h | shlwapi\.h |
        knownfolders\.h | dpapi\.h | commctrl\.h | objbase\.h | sddl\.h | aclapi\.h | io\.h |
        gtk/ | gdk/ | X11/ | glib[a-z0-9_-]*\.h | gio/ | keybinder\.h | libayatana-appindicator/ |
        libnotify/ | wx/msw/ | wx/gtk/ | wx/unix/ | wx/x11/ |
        unistd\.h | sys/ | pwd\.h | fcntl\.h | dirent\.h | poll\.h | netinet/ | arpa/ | signal\.h
    )""",
    re.X,
)

# Members no product code calls that stay on purpose, each with its reason.
ALLOWED_TEST_ONLY = {
    # The quote store's and the watch list's named operations: the program's interface, which
    # the refresh (Refresh) and the list commands (MoveStockCode, SetWatchListIfUnchanged) build on.
    "FetchSina": "named operation",
    "FetchNetease": "named operation",
    "FetchTencent": "named operation",
    "MoveStock": "named operation",
    "GetNeteaseList": "named operation",
    "SetWatchList": "named operation",
    # Every key has its getter and setter; this one is written by hand because it is a secret.
    "SetProxyPassword": "one setter per key",
}


def sources(root, folders, exts):
    for folder in folders:
        top = os.path.join(root, folder)
        for path, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                if name.endswith(exts):
                    yield os.path.join(path, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def without_comments_and_strings(text):
    """Blanks comments and string literals, keeping the line breaks."""

    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))

    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def check_os_headers(root):
    bad = []
    for path in sources(root, PRODUCT, (".h", ".cpp")):
        stem = os.path.splitext(os.path.basename(path))[0]
        if stem.endswith(("_linux", "_win")):
            continue
        for number, line in enumerate(read(path).split("\n"), 1):
            if OS_HEADER.match(line):
                bad.append(f"{os.path.relpath(path, root)}:{number}: {line.strip()}: an OS or toolkit-port "
                           "header belongs in a *_linux.* or *_win.* file")
    return bad


MEMBER_DECLARATION = re.compile(r"\b([A-Z]\w*)\s*\(")
KEYWORDS = r"\s*((virtual|static|explicit|inline|constexpr|friend|\[\[nodiscard\]\])\s+)*"
DECLARATION_PREFIX = re.compile(KEYWORDS + r"(const\s+)?[\w:]+(\s*<[\w:<>,\s\*&]*>)?(\s*const)?[\s\*&]+$")


def declared_members(text):
    """(name, line, is_override) of every member function declared in a class or struct body."""
    members = []
    stack = []  # one entry per open brace: is it a class or struct body?
    pending_class = False
    for number, line in enumerate(text.split("\n"), 1):
        if re.match(r"\s*(template\s*<.*>\s*)?(class|struct)\s+\w+[^;()]*$", line):
            pending_class = True
        inside = bool(stack) and stack[-1]
        if inside:
            head = line.split("{")[0]
            for match in MEMBER_DECLARATION.finditer(head):
                # A declaration names a type before the name ("bool IsOut(", "virtual void On…(");
                # a call in an inline body has "return", "=", "(" or "." before it, a constructor
                # nothing but keywords.
                before = head[: match.start()]
                if DECLARATION_PREFIX.match(before) and not re.fullmatch(KEYWORDS + r"\s*", before):
                    members.append((match.group(1), number, "override" in line))
        for ch in line:
            if ch == "{":
                stack.append(pending_class)
                pending_class = False
            elif ch == "}" and stack:
                stack.pop()
    return members


def check_test_only_members(root):
    product = {p: without_comments_and_strings(read(p)) for p in sources(root, PRODUCT, (".h", ".cpp"))}
    tests = "\n".join(without_comments_and_strings(read(p)) for p in sources(root, ["tests"], (".h", ".cpp")))
    declared = {}
    for path, text in product.items():
        if path.endswith(".h"):
            for name, number, is_override in declared_members(text):
                if not is_override:
                    declared.setdefault(name, []).append((path, number))
    bad = []
    for name, places in sorted(declared.items()):
        if name in ALLOWED_TEST_ONLY:
            continue
        word = re.compile(r"\b" + re.escape(name) + r"\b")
        definition = re.compile(r"^\S.*\b\w+::" + re.escape(name) + r"\s*\(")
        uses = 0
        for path, text in product.items():
            for number, line in enumerate(text.split("\n"), 1):
                if not word.search(line) or (path, number) in places or definition.match(line):
                    continue
                uses += len(word.findall(line))
        if uses == 0 and word.search(tests):
            path, number = places[0]
            bad.append(f"{os.path.relpath(path, root)}:{number}: {name} is called by the tests only: reach it "
                       "through the class's test access type, or let the program use it")
    return bad


def check_format(root):
    tool = shutil.which("clang-format")
    if not tool:
        return ["clang-format is not installed (scripts/install-deps.sh installs it)"]
    files = [p for p in sources(root, FORMATTED, (".h", ".cpp")) if "/corpus/" not in p]
    result = subprocess.run([tool, "--dry-run", "-Werror", *files], cwd=root, capture_output=True, text=True)
    if result.returncode == 0:
        return []
    lines = [l for l in result.stderr.split("\n") if "error:" in l]
    return [os.path.relpath(l, root) if l.startswith(root) else l for l in lines] or [result.stderr.strip()]


RULES = {"os-headers": check_os_headers, "test-only": check_test_only_members, "format": check_format}


def main(argv):
    only = None
    if len(argv) >= 2 and argv[0] == "--only":
        only, argv = argv[1], argv[2:]
    root = os.path.abspath(argv[0] if argv else os.path.join(os.path.dirname(__file__), ".."))
    if not any(os.path.isdir(os.path.join(root, d)) for d in PRODUCT):
        print(f"check_rules: no source folders under {root}", file=sys.stderr)
        return 2
    failed = False
    for name, rule in RULES.items():
        if only and name != only:
            continue
        breaches = rule(root)
        for breach in breaches:
            print(breach, file=sys.stderr)
        if breaches:
            print(f"check_rules: {name}: {len(breaches)} breach(es)", file=sys.stderr)
            failed = True
    if not failed:
        print("check_rules: the tree keeps the house rules (" + ", ".join([only] if only else RULES) + ")")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
