"""Calls from several threads at once, each with its own separator: ctypes
lets go of the interpreter lock during a call, so the library runs them
side by side."""

import threading

import feniko

SEPARATORS = [".", ",", "\u066b", "'", "\u00b7", "/", ";", "\u2396"]
ROUNDS = 400


def work(separator, faults):
    for i in range(ROUNDS):
        if feniko.to_capital(f"105{separator}30", separator=separator) != "壹佰零伍元叁角":
            faults.append((separator, "capital"))
        if feniko.to_capital(105.3, separator=separator) != "壹佰零伍元叁角":
            faults.append((separator, "float"))
        result = feniko.calculate_tax(f"8000{separator}01", "previous", separator=separator)
        if result.tax != f"825{separator}002":
            faults.append((separator, result.tax))
        if i % 50 == 0:
            # A long answer grows this thread's buffer on the way.
            try:
                feniko.to_capital("-" + "9" * 5000, separator=separator)
            except (ValueError, feniko.GeneralError):
                pass


def test_threads_with_separators_of_their_own():
    faults = []
    start = threading.Barrier(len(SEPARATORS))

    def run(separator):
        start.wait()
        work(separator, faults)

    threads = [threading.Thread(target=run, args=(s,)) for s in SEPARATORS]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert faults == []
