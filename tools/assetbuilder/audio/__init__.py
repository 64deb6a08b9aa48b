"""The recipe kinds that sound: each composes a score, which the synthesiser renders and sox encodes."""
