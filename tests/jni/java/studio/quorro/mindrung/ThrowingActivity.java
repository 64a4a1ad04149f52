package studio.quorro.mindrung;

// An activity whose every method throws, as a broken Java side would.
public final class ThrowingActivity {
    private ThrowingActivity() {}

    private static RuntimeException broken() { return new IllegalStateException("activity is broken"); }

    public static void rateApp() { throw broken(); }

    public static void openLink(String url) { throw broken(); }

    public static boolean isAppInstalled(String id) { throw broken(); }

    public static void showAlert(String text1, String text2, String link, boolean flag) { throw broken(); }

    public static void openLinkWebView(String url) { throw broken(); }

    public static void closeWebView() { throw broken(); }
}
