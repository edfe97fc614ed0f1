<%@ page language="java" import="java.util.*" contentType="text/html; charset=UTF-8" %>
<jsp:useBean id="cart" class="harbour.Cart" scope="session" />
<jsp:setProperty name="cart" property="count" value="0" />
<HTML>
<BODY>
<P>Items: <jsp:getProperty name="cart" property="count" /></P>
<shop:bookList category="sea" max="5">
  <P>Recommended</P>
</shop:bookList>
<jsp:include page="footer.html" flush="true" />
<jsp:include page="notes.html"></jsp:include>
<jsp:plugin type="applet" code="Clock.class" codebase="/applets" width="120" height="40">
  <jsp:params><jsp:param name="zone" value="UTC" /></jsp:params>
</jsp:plugin>
</BODY>
</HTML>
