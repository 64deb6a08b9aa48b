"""Turns the recipes and committed files under assets/ into the bundles that the game loads."""
